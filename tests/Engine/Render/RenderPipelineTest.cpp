#include "OffscreenGL.h"
#include "Support/WorldFixture.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

namespace {

class RenderPipelineTest : public TestSupport::OffscreenGL {
protected:
    void SetUp() override {
        OffscreenGL::SetUp();
        Engine::World::Get().Reset();
        Engine::RenderSettings::Reset();
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    // A camera at the origin looking along +z into a 32x32 target, black background, no HDR.
    Engine::Camera& MakeCamera(bool hdr = false) {
        auto& cam = Engine::GameObject::Create("camera").AddComponent<Engine::Camera>();
        cam.clearFlags = Engine::CameraClearFlags::SolidColor;
        cam.backgroundColor = {0, 0, 0, 1};
        cam.allowHDR = hdr;
        cam.fieldOfView = 60;
        cam.targetTexture = std::make_shared<Engine::RenderTexture>(32, 32, Engine::TextureFormat::RGBA8);
        return cam;
    }

    // A 2x2 square facing the camera (wound clockwise as seen from -z), at `position`.
    Engine::MeshRenderer& MakeSquare(glm::vec3 position, glm::vec4 color) {
        auto& go = Engine::GameObject::Create("square");
        go.transform().SetPosition(position);
        auto mesh = std::make_shared<Engine::Mesh>();
        const std::vector<glm::vec3> v = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        const std::vector<int> t = {0, 1, 2, 0, 2, 3};
        mesh->SetVertices(v);
        mesh->SetTriangles(t);
        mesh->RecalculateBounds();
        go.AddComponent<Engine::MeshFilter>().mesh = mesh;
        auto& r = go.AddComponent<Engine::MeshRenderer>();
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"));
        m->SetColor("_Color", color);
        r.SetSharedMaterial(m);
        return r;
    }

    static std::array<int, 4> Pixel(Engine::RenderTexture& t, int x, int y) {
        const auto px = t.ReadPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * t.width() + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
};

TEST_F(RenderPipelineTest, TheCameraDrawsWhatIsInFrontOfIt) {
    Engine::Camera& cam = MakeCamera();
    MakeSquare({0, 0, 5}, {0, 1, 0, 1});
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Pixel(*cam.targetTexture, 16, 16)[1], 255);
    EXPECT_EQ(Pixel(*cam.targetTexture, 0, 0)[1], 0) << "the square covers only the middle";
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 1);
}

TEST_F(RenderPipelineTest, FrustumCullingSkipsWhatTheCameraCannotSee) {
    MakeCamera();
    MakeSquare({0, 0, -5}, {1, 0, 0, 1});     // behind
    MakeSquare({500, 0, 5}, {1, 0, 0, 1});    // far to the side
    MakeSquare({0, 0, 9000}, {1, 0, 0, 1});   // beyond the far plane
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 0);
}

TEST_F(RenderPipelineTest, NearerOpaqueObjectsHideFartherOnes) {
    Engine::Camera& cam = MakeCamera();
    MakeSquare({0, 0, 10}, {1, 0, 0, 1});
    MakeSquare({0, 0, 4}, {0, 0, 1, 1});
    Engine::RenderPipeline::RenderFrame();
    const auto c = Pixel(*cam.targetTexture, 16, 16);
    EXPECT_EQ(c[2], 255);
    EXPECT_EQ(c[0], 0);
}

TEST_F(RenderPipelineTest, CullingMaskAndInactiveObjectsKeepRenderersOut) {
    Engine::Camera& cam = MakeCamera();
    auto& onLayer5 = MakeSquare({0, 0, 5}, {1, 0, 0, 1});
    onLayer5.gameObject().SetLayer(5);
    cam.cullingMask = ~(1u << 5);
    auto& hidden = MakeSquare({0, 0, 6}, {1, 0, 0, 1});
    hidden.gameObject().SetActive(false);
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 0);
}

TEST_F(RenderPipelineTest, FogSwallowsTheFarWorld) {
    Engine::Camera& cam = MakeCamera();
    Engine::RenderSettings::fog = true;
    Engine::RenderSettings::fogColor = {0, 0, 1, 1};
    Engine::RenderSettings::fogStartDistance = 1;
    Engine::RenderSettings::fogEndDistance = 50;
    MakeSquare({0, 0, 60}, {1, 0, 0, 1}).gameObject().transform().SetLocalScale(glm::vec3(20));
    Engine::RenderPipeline::RenderFrame();
    const auto c = Pixel(*cam.targetTexture, 16, 16);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[2], 255);
}

TEST_F(RenderPipelineTest, BloomSpreadsBrightLightIntoItsSurroundings) {
    Engine::Camera& cam = MakeCamera(true);
    auto& square = MakeSquare({0, 0, 40}, {8, 8, 8, 1}); // a small, very bright patch
    (void)square;
    Engine::RenderPipeline::RenderFrame();
    const int without = Pixel(*cam.targetTexture, 16, 11)[0];
    auto& bloom = cam.gameObject().AddComponent<Engine::Bloom>();
    bloom.intensity = 1.0f;
    bloom.threshold = 1.0f;
    Engine::RenderPipeline::RenderFrame();
    const int with = Pixel(*cam.targetTexture, 16, 11)[0];
    EXPECT_EQ(Pixel(*cam.targetTexture, 16, 16)[0], 255);
    EXPECT_GT(with, without + 10) << "a pixel beside the patch picks up its glow";
}

} // namespace
