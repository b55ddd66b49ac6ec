#include "RenderSceneFixture.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using LeanRenderingTest = TestSupport::RenderSceneFixture;

// An effect that hands the image on unchanged: placed after the bloom, it keeps the bloom from
// folding into the final pass.
class PassThrough : public Engine::Component, public Engine::ImageEffect {
public:
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override {
        Engine::Graphics::Blit(&source, &destination);
    }
};

// Returns the largest difference between two bytes at the same place. Pictures of different sizes
// start at 255, the largest value possible, so they can never pass as alike.
int MaxDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int worst = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// The shader name also becomes the name of the test case, where GoogleTest accepts only letters,
// digits and underscores.
struct CopiesCase {
    const char* shader;
};

class CopiesOfOneMesh : public LeanRenderingTest, public ::testing::WithParamInterface<CopiesCase> {
protected:
    // Five copies of one square, scaled and turned differently, in front of the camera.
    std::vector<Engine::MeshRenderer*> MakeCopies(const std::shared_ptr<Engine::Material>& material) {
        std::vector<Engine::MeshRenderer*> copies;
        Engine::MeshRenderer& first = MakeSquare({-6, -3, 12}, {1, 1, 1, 1});
        // The other copies take this very mesh object; squares with meshes of their own would not
        // be merged, as a later test shows.
        const auto mesh = first.GetComponent<Engine::MeshFilter>()->mesh;
        copies.push_back(&first);
        for (int i = 1; i < 5; ++i) {
            auto& go = Engine::GameObject::Create("copy");
            // Position, width and angle all depend on i, so a draw that mixed up the copies'
            // transforms would change the picture. The last copy, i = 4, stands at (6, 3, 16), is
            // 1.5 times as wide and is turned by 80 degrees.
            go.transform().SetPosition({-6.0f + 3.0f * i, -3.0f + 1.5f * i, 12.0f + i});
            go.transform().SetLocalScale(glm::vec3(0.5f + 0.25f * i, 1.0f, 1.0f));
            go.transform().SetRotation(Engine::Rotation::Euler({0.0f, 0.0f, 20.0f * i}));
            go.AddComponent<Engine::MeshFilter>().mesh = mesh;
            copies.push_back(&go.AddComponent<Engine::MeshRenderer>());
        }
        for (Engine::MeshRenderer* r : copies) r->SetSharedMaterial(material);
        return copies;
    }
};

// Draws the same five copies twice, first with one shared material and then with a material each.
// Nothing else changes between the two frames, so the statistics must differ while the pictures
// stay the same.
TEST_P(CopiesOfOneMesh, GoInOneInstancedDrawThatLooksLikeSeparateDraws) {
    Engine::Camera& cam = MakeCamera();
    Engine::RenderSettings::lightDirection = {0.3f, -1.0f, 0.4f};
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find(GetParam().shader));
    material->SetColor("_Color", {0.2f, 0.8f, 0.4f, 1.0f});
    material->state.cull = Engine::CullMode::Off;
    std::vector<Engine::MeshRenderer*> copies = MakeCopies(material);
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 1);
    EXPECT_EQ(Engine::Graphics::stats().instancedCopies, 5);
    const auto together = cam.targetTexture->ReadPixels();

    // Each with its own copy of the material: nothing to share, five plain draws.
    for (Engine::MeshRenderer* r : copies) r->material();
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 5);
    EXPECT_EQ(Engine::Graphics::stats().instancedCopies, 0);
    const auto apart = cam.targetTexture->ReadPixels();
    // A difference of one step in 255 is let through as rounding.
    EXPECT_LE(MaxDifference(together, apart), 1);
    int lit = 0;
    // Starting at 1 in steps of 4 reads the green byte of each pixel, the strongest channel of the
    // colour set above. Two empty pictures would also be equal, so the test has to see that
    // something was drawn.
    for (std::size_t i = 1; i < apart.size(); i += 4) lit += apart[i] > 40;
    EXPECT_GT(lit, 40) << "the copies are on the picture";
}

INSTANTIATE_TEST_SUITE_P(Shaders, CopiesOfOneMesh, ::testing::Values(CopiesCase{"unlit"}, CopiesCase{"standard"}),
                         [](const auto& info) { return std::string(info.param.shader); });

TEST_F(LeanRenderingTest, BlendedDrawsAndDifferentMeshesAreNotMerged) {
    MakeCamera();
    auto additive = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"));
    additive->state.blend = Engine::BlendMode::Additive;
    additive->state.zWrite = false;
    additive->state.renderQueue = 3000;
    MakeSquare({-3, 0, 10}, {1, 0, 0, 1}).SetSharedMaterial(additive);
    MakeSquare({3, 0, 10}, {1, 0, 0, 1}).SetSharedMaterial(additive);
    auto opaque = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"));
    MakeSquare({0, 3, 10}, {1, 0, 0, 1}).SetSharedMaterial(opaque); // a mesh of its own each
    MakeSquare({0, -3, 10}, {1, 0, 0, 1}).SetSharedMaterial(opaque);
    Engine::RenderPipeline::RenderFrame();
    // Two additive squares and two opaque ones, each in a draw of its own.
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 4);
    EXPECT_EQ(Engine::Graphics::stats().instancedCopies, 0);
}

TEST_F(LeanRenderingTest, TheSkyIsBehindOpaqueDrawsAndUnderBlendedOnes) {
    Engine::Camera& cam = MakeCamera();
    cam.clearFlags = Engine::CameraClearFlags::Skybox;
    auto sky = std::make_shared<Engine::Material>(Engine::Shader::Find("sky"));
    // Horizon and zenith share one colour and the stars are off, so the sky is an even blue. The
    // squares have no blue of their own, which makes the blue channel the sign of the sky.
    sky->SetColor("_HorizonColor", {0, 0, 0.5f, 1});
    sky->SetColor("_ZenithColor", {0, 0, 0.5f, 1});
    sky->SetFloat("_StarDensity", 0.0f);
    Engine::RenderSettings::skybox = sky;
    MakeSquare({-1.2f, 0, 5}, {1, 0, 0, 1}); // opaque red on the left
    auto additive = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"));
    additive->state.blend = Engine::BlendMode::Additive;
    // The glowing square leaves no depth behind, so a sky drawn after it would paint over it. The
    // sky has to be there before the blended draws begin.
    additive->state.zWrite = false;
    additive->state.renderQueue = 3000;
    additive->SetColor("_Color", {0, 1, 0, 1});
    MakeSquare({1.2f, 0, 5}, {0, 1, 0, 1}).SetSharedMaterial(additive); // glowing green on the right
    Engine::RenderPipeline::RenderFrame();
    // The first two samples fall on the red and the green square, the third on a spot that neither
    // covers.
    const auto left = Pixel(*cam.targetTexture, 10, 16), right = Pixel(*cam.targetTexture, 22, 16),
               open = Pixel(*cam.targetTexture, 16, 2);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[2], 0) << "no sky over an opaque draw";
    EXPECT_EQ(right[1], 255);
    EXPECT_GT(right[2], 60) << "the glow is added onto the sky";
    EXPECT_GT(open[2], 60) << "the sky fills what is left open";
}

TEST_F(LeanRenderingTest, BloomAsTheLastEffectFoldsIntoTheToneMappingWithTheSameResult) {
    Engine::Camera& cam = MakeCamera(true);
    // With channels up to 8, this square lies above the bloom threshold of 1 and feeds the glow;
    // the next one peaks at 0.9 and stays below it.
    MakeSquare({0, 0, 40}, {8, 6, 2, 1});
    MakeSquare({3, 2, 30}, {0.4f, 0.5f, 0.9f, 1});
    auto& bloom = cam.gameObject().AddComponent<Engine::Bloom>();
    bloom.intensity = 0.8f;
    bloom.threshold = 1.0f;
    bloom.iterations = 3;
    Engine::RenderPipeline::RenderFrame();
    const auto folded = cam.targetTexture->ReadPixels();
    // Kept as a copy, since stats() describes the later frame once the scene is drawn again.
    const Engine::FrameStats foldedStats = Engine::Graphics::stats();
    EXPECT_EQ(foldedStats.fullResolutionPasses, 1) << "only the final pass is at full resolution";
    // The final pass plus a chain at half the width and height (a quarter of the pixels) and below.
    EXPECT_LT(foldedStats.passPixels, 1.75);

    // From here on the bloom is no longer the last effect, so it has to write out a finished
    // picture for the next one to read.
    cam.gameObject().AddComponent<PassThrough>();
    Engine::RenderPipeline::RenderFrame();
    const auto separate = cam.targetTexture->ReadPixels();
    EXPECT_EQ(Engine::Graphics::stats().fullResolutionPasses, 3) << "bloom's own combine, the copy and the final pass";
    EXPECT_LE(MaxDifference(folded, separate), 1);
    // Two pictures without any bloom would match as well, so the glow itself is checked too.
    EXPECT_GT(Pixel(*cam.targetTexture, 16, 11)[0], 20) << "the glow is there";
}

} // namespace

// A chain that starts at a quarter of the size ends where the half-size one does: the glow reaches
// as far and looks alike, for fewer pixels shaded.
TEST_F(LeanRenderingTest, AQuarterSizeBloomChainKeepsTheGlowsReachForFewerPixels) {
    Engine::Camera& cam = MakeCamera(true);
    cam.targetTexture = std::make_shared<Engine::RenderTexture>(128, 128, Engine::TextureFormat::RGBA8);
    MakeSquare({0, 0, 40}, {8, 6, 2, 1}); // about six pixels across, at the centre
    auto& bloom = cam.gameObject().AddComponent<Engine::Bloom>();
    bloom.intensity = 1.0f;
    bloom.threshold = 1.0f;
    bloom.iterations = 5;
    struct Glow {
        std::vector<int> reds;
        double pixels;
    };
    const auto render = [&](int downsample) {
        bloom.downsample = downsample;
        Engine::RenderPipeline::RenderFrame();
        Glow g{{}, Engine::Graphics::stats().passPixels};
        for (int dx : {4, 6, 10, 16, 24, 32, 40}) g.reds.push_back(Pixel(*cam.targetTexture, 64 + dx, 64)[0]);
        return g;
    };
    const Glow half = render(2), quarter = render(4);
    EXPECT_LT(quarter.pixels, half.pixels - 0.15) << "the half-size level and its pass are left out";
    for (std::size_t i = 0; i < half.reds.size(); ++i) {
        SCOPED_TRACE("distance step " + std::to_string(i));
        EXPECT_GT(quarter.reds[i], 0) << "the glow reaches as far";
        // Nearest the light the half-size level's tight halo is missing: up to about a quarter less.
        EXPECT_NEAR(quarter.reds[i], half.reds[i], std::max(3, half.reds[i] * 3 / 10));
    }
    EXPECT_GT(quarter.reds.front(), quarter.reds.back()) << "and fades with distance";
}

// A surface without gloss or edge lines drawn through the matte variant, which leaves their terms
// out, looks as it does through the whole track shader.
TEST_F(LeanRenderingTest, TheMatteTrackVariantDrawsWhatTheTrackShaderDrawsWithoutGloss) {
    Engine::Camera& cam = MakeCamera(true);
    cam.targetTexture = std::make_shared<Engine::RenderTexture>(64, 64, Engine::TextureFormat::RGBA8);
    Engine::RenderSettings::fog = true;
    Engine::RenderSettings::fogStartDistance = 2.0f;
    Engine::RenderSettings::fogEndDistance = 12.0f;
    Engine::RenderSettings::fogColor = {0.3f, 0.1f, 0.4f, 1.0f};
    Engine::MeshRenderer& floor = MakeSquare({0, 0, 6}, {1, 1, 1, 1});
    floor.transform().SetRotation(Engine::Rotation::Euler({-60.0f, 0.0f, 0.0f})); // tilted away: fog and light vary
    const std::vector<glm::vec2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<glm::vec3> normals(4, glm::vec3(0, 0, -1));
    auto& mesh = *floor.GetComponent<Engine::MeshFilter>()->mesh;
    mesh.SetUV(uv);
    mesh.SetNormals(normals);
    const auto draw = [&](const char* shader) {
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
        m->SetColor("_Color", {0.2f, 0.1f, 0.3f, 1});
        m->SetColor("_GridColor", {0.5f, 0.9f, 1.5f, 1});
        m->SetFloat("_EdgeWidth", 0.0f);
        m->SetFloat("_GridLinesU", 6);
        m->SetFloat("_GridLinesV", 5);
        m->SetFloat("_Glossiness", 0.0f);
        floor.SetSharedMaterial(m);
        Engine::RenderPipeline::RenderFrame();
        return cam.targetTexture->ReadPixels();
    };
    const auto whole = draw("track"), matte = draw("track_matte");
    EXPECT_LE(MaxDifference(whole, matte), 1);
    int lit = 0;
    for (std::size_t i = 0; i < matte.size(); i += 4) lit += matte[i + 2] > 40;
    EXPECT_GT(lit, 100) << "the surface and its grid are drawn";
}

// A sky of two passes works out its smooth layer on a quarter-size image first; its full-size pass
// adds the detail to that layer, which it reads back where the world leaves the sky open.
TEST_F(LeanRenderingTest, ASkysSmoothLayerIsDrawnAtAQuarterOfTheSizeAndShowsThrough) {
    Engine::Camera& cam = MakeCamera();
    cam.clearFlags = Engine::CameraClearFlags::Skybox;
    cam.targetTexture = std::make_shared<Engine::RenderTexture>(64, 64, Engine::TextureFormat::RGBA8);
    auto sky = std::make_shared<Engine::Material>(Engine::Shader::Find("sky"));
    ASSERT_EQ(sky->passCount(), 2);
    sky->SetColor("_HorizonColor", {0.8f, 0.1f, 0.1f, 1});
    sky->SetColor("_ZenithColor", {0.1f, 0.1f, 0.8f, 1});
    sky->SetColor("_NebulaColor", {0, 0, 0, 1});
    sky->SetFloat("_StarDensity", 0.0f);
    Engine::RenderSettings::skybox = sky;
    MakeSquare({0, -2, 5}, {0, 1, 0, 1}); // the world low in the picture
    Engine::RenderPipeline::RenderFrame();
    // The layer, the sky, and the copy into the target (which has no depth buffer of its own).
    const Engine::FrameStats stats = Engine::Graphics::stats();
    EXPECT_EQ(stats.fullScreenPasses, 3);
    EXPECT_EQ(stats.fullResolutionPasses, 2) << "the layer is not drawn at full size";
    EXPECT_NEAR(stats.passPixels, 2.0 + 1.0 / 16.0, 1e-6);
    const auto top = Pixel(*cam.targetTexture, 32, 2), middle = Pixel(*cam.targetTexture, 32, 30),
               world = Pixel(*cam.targetTexture, 32, 60);
    EXPECT_GT(top[2], top[0]) << "towards the zenith the layer's gradient turns blue";
    EXPECT_GT(middle[0], middle[2]) << "at the horizon it is red";
    EXPECT_EQ(world[1], 255) << "the world stays in front";
    EXPECT_EQ(world[0], 0);
}
