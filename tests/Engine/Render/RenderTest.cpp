/*
 * Draws straight through Graphics, Material and Shader, without a scene or camera, and checks the
 * bytes read back from a small target. The usual path is to fill the target with a draw or a blit,
 * read its pixels and set the active target back to null before the local texture is destroyed.
 * The last test instead compiles the shader files found in the assets folder. The fixture's SetUp
 * gives each test its GL context or skips it.
 */
#include "OffscreenGL.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"
#include "Engine/Storage/DataFolders.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using RenderTest = TestSupport::OffscreenGL;

struct Rgba {
    int r, g, b, a;
};

// Four bytes per pixel, row after row: with width 32, pixel (28, 8) starts at (8 x 32 + 28) x 4 =
// 1136. Nothing checks the range, so x and y must lie inside the target.
Rgba PixelAt(const std::vector<std::uint8_t>& px, int width, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// A quad over the left half of clip space, wound clockwise as the camera sees it.
Engine::Mesh LeftHalfQuad() {
    Engine::Mesh m("quad");
    const std::vector<glm::vec3> v = {{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}};
    const std::vector<int> t = {0, 1, 2, 0, 2, 3};
    m.SetVertices(v);
    m.SetTriangles(t);
    return m;
}

TEST_F(RenderTest, DrawsAKnownMeshIntoAnOffscreenTarget) {
    Engine::RenderTexture target(32, 16);
    Engine::RenderTexture::SetActive(&target);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Engine::Mesh quad = LeftHalfQuad();
    Engine::Material red(Engine::Shader::Find("unlit"));
    red.SetColor("_Color", {1, 0, 0, 1});
    // With identity matrices the vertices are clip coordinates already, so the quad fills columns
    // 0 to 15 of 32 and the blue clear colour stays in the rest.
    red.SetMatrix("_MatrixVP", glm::mat4(1.0f));
    // The statistics are global and may still hold the draws of earlier tests.
    Engine::Graphics::ResetStats();
    Engine::Graphics::DrawMesh(quad, glm::mat4(1.0f), red);
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 1);
    EXPECT_EQ(Engine::Graphics::stats().triangles, 2);

    const auto px = target.ReadPixels();
    Engine::RenderTexture::SetActive(nullptr);
    for (int y : {0, 8, 15}) {
        const Rgba left = PixelAt(px, 32, 3, y), right = PixelAt(px, 32, 28, y);
        EXPECT_EQ(left.r, 255) << "y " << y;
        EXPECT_EQ(left.b, 0);
        EXPECT_EQ(right.r, 0);
        EXPECT_EQ(right.b, 255);
    }
}

TEST_F(RenderTest, BackFacesAreCulled) {
    Engine::RenderTexture target(8, 8);
    Engine::RenderTexture::SetActive(&target);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Engine::Mesh quad = LeftHalfQuad();
    Engine::Material white(Engine::Shader::Find("unlit"));
    white.SetColor("_Color", {1, 1, 1, 1});
    // Mirrored in x: the same triangles now wind the other way on screen.
    white.SetMatrix("_MatrixVP", glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    // Mirrored, the quad would land in columns 4 to 7 of 8, so a white pixel at column 6 would
    // mean that it was not culled.
    Engine::Graphics::DrawMesh(quad, glm::mat4(1.0f), white);
    const auto px = target.ReadPixels();
    Engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(PixelAt(px, 8, 6, 4).r, 0);
}

// The vertex stage makes one triangle from gl_VertexID, with corners (-1, -1), (3, -1) and (-1,
// 3), which covers the whole target without vertex data. The blit has no source, as the shader
// samples no texture.
TEST_F(RenderTest, FloatArrayParametersReachTheShader) {
    // A shader that shows element 300 of a 512-entry array: the spectrum the game uploads each frame.
    auto shader = std::make_shared<Engine::Shader>("spectrum_probe", R"(
#pragma ztest off
#pragma cull off
#ifdef VERTEX
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
uniform float _Spectrum_512[512];
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(_Spectrum_512[300], _Spectrum_512[0], 0.0, 1.0); }
#endif
)");
    Engine::Material m(shader);
    std::vector<float> spectrum(512, 0.0f);
    spectrum[300] = 0.5f;
    m.SetFloatArray("_Spectrum_512", spectrum);
    Engine::RenderTexture target(4, 4);
    Engine::Graphics::Blit(nullptr, &target, m);
    const auto px = target.ReadPixels();
    Engine::RenderTexture::SetActive(nullptr);
    // 0.5 x 255 = 127.5 may become 127 or 128, hence the tolerance. Green shows element 0, which
    // must stay zero.
    EXPECT_NEAR(PixelAt(px, 4, 1, 1).r, 128, 1);
    EXPECT_EQ(PixelAt(px, 4, 1, 1).g, 0);
}

TEST_F(RenderTest, AFloatArrayFillsAVectorArrayFourValuesPerEntry) {
    // The packed form fits the GL ES uniform budget: value 301 is the second lane of entry 75.
    auto shader = std::make_shared<Engine::Shader>("spectrum_probe_packed", R"(
#pragma ztest off
#pragma cull off
#ifdef VERTEX
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
uniform vec4 _Spectrum_512[128];
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(_Spectrum_512[75].y, _Spectrum_512[75].x, _Spectrum_512[127].w, 1.0); }
#endif
)");
    Engine::Material m(shader);
    std::vector<float> spectrum(512, 0.0f);
    spectrum[301] = 0.5f;
    // Value 511 = 127 x 4 + 3 belongs in the w lane of the last entry, so a full blue channel
    // shows that the upload reaches the end of the array.
    spectrum[511] = 1.0f;
    m.SetFloatArray("_Spectrum_512", spectrum);
    Engine::RenderTexture target(4, 4);
    Engine::Graphics::Blit(nullptr, &target, m);
    const auto px = target.ReadPixels();
    Engine::RenderTexture::SetActive(nullptr);
    EXPECT_NEAR(PixelAt(px, 4, 1, 1).r, 128, 1);
    EXPECT_EQ(PixelAt(px, 4, 1, 1).g, 0);
    EXPECT_EQ(PixelAt(px, 4, 1, 1).b, 255);
}

// Every shader file in the assets, except the pieces others include: a new shader is checked the
// day it is added.
std::vector<std::string> ShippedShaders() {
    const auto folder = Engine::DataFolders::Assets() / "shaders";
    // Sets drop repeats and give a sorted result, whatever order the directory is listed in.
    std::set<std::string> all, included;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() != ".glsl") continue;
        all.insert(e.path().stem().string());
        std::ifstream in(e.path());
        // The 10 is the length of the text searched for, opening quote included, so the substring
        // is the name between the quotes; stem() then drops its folder and extension.
        for (std::string line; std::getline(in, line);)
            if (auto open = line.find("#include \""); open != std::string::npos)
                included.insert(std::filesystem::path(line.substr(open + 10, line.rfind('"') - open - 10)).stem().string());
    }
    // The filter waits until every file is read, since a piece may be listed before the file that
    // includes it.
    std::vector<std::string> shipped;
    for (const auto& name : all)
        if (!included.count(name)) shipped.push_back(name);
    return shipped;
}

TEST_F(RenderTest, EveryShippedShaderCompilesInEveryPass) {
    const auto shaders = ShippedShaders();
    // With a wrong or empty folder the loop below would pass without checking anything.
    EXPECT_GE(shaders.size(), 12u);
    for (const auto& name : shaders) {
        auto shader = Engine::Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        for (int pass = 0; pass < shader->passCount(); ++pass) EXPECT_TRUE(shader->Use(pass)) << name << " " << pass;
    }
}

} // namespace
