/*
 * Renders small scenes into a 32x32 texture and judges the pipeline by the pixels read back and by
 * the draw statistics. Each test builds its scene with the fixture's helpers, calls RenderFrame
 * and only then reads. The world and the render settings are global, so the fixture resets them
 * before each test. With a 60 degree view, a point at depth z is visible up to z x tan 30 from the
 * centre, which decides the pixels a shape covers.
 */
#include "RenderSceneFixture.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/LineRenderer.h"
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

using RenderPipelineTest = TestSupport::RenderSceneFixture;

TEST_F(RenderPipelineTest, TheCameraDrawsWhatIsInFrontOfIt) {
    Engine::Camera& cam = MakeCamera();
    MakeSquare({0, 0, 5}, {0, 1, 0, 1});
    Engine::RenderPipeline::RenderFrame();
    // At depth 5 the view reaches 2.89 units from the centre, so the square's half width of 1
    // becomes 1 / 2.89 x 16 = 5.5 pixels around the middle of the target.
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
    MakeSquare({0, 0, 45}, {1, 0, 0, 1}).gameObject().transform().SetLocalScale(glm::vec3(20));
    Engine::RenderPipeline::RenderFrame();
    const auto c = Pixel(*cam.targetTexture, 16, 16);
    EXPECT_LT(c[0], 20) << "almost all fog";
    EXPECT_GT(c[2], 230);
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 1);
    // Past the fog's end there is nothing left to see: not drawn at all.
    MakeSquare({0, 0, 60}, {1, 0, 0, 1}).gameObject().transform().SetLocalScale(glm::vec3(20));
    Engine::RenderPipeline::RenderFrame();
    // The count covers one frame: the first square is drawn again, the one at 60 is not. A running
    // total would already stand at 2.
    EXPECT_EQ(Engine::Graphics::stats().drawCalls, 1);
}

TEST_F(RenderPipelineTest, BloomSpreadsBrightLightIntoItsSurroundings) {
    // HDR lets the patch keep its value of 8, well over the bloom threshold of 1; clamped to 1 it
    // would have nothing above it.
    Engine::Camera& cam = MakeCamera(true);
    auto& square = MakeSquare({0, 0, 40}, {8, 8, 8, 1}); // a small, very bright patch
    (void)square;
    Engine::RenderPipeline::RenderFrame();
    // This pixel is five rows from the centre, while the patch at depth 40 reaches only 1 / 23.1 x
    // 16 = 0.7 pixels out. The frame without bloom gives the baseline.
    const int without = Pixel(*cam.targetTexture, 16, 11)[0];
    auto& bloom = cam.gameObject().AddComponent<Engine::Bloom>();
    bloom.intensity = 1.0f;
    bloom.threshold = 1.0f;
    Engine::RenderPipeline::RenderFrame();
    const int with = Pixel(*cam.targetTexture, 16, 11)[0];
    EXPECT_EQ(Pixel(*cam.targetTexture, 16, 16)[0], 255);
    EXPECT_GT(with, without + 10) << "a pixel beside the patch picks up its glow";
}

TEST_F(RenderPipelineTest, ALineIsARibbonFacingTheCamera) {
    Engine::Camera& cam = MakeCamera();
    auto& line = Engine::GameObject::Create("line").AddComponent<Engine::LineRenderer>();
    const std::vector<glm::vec3> points = {{-3, 0, 5}, {0, 0, 5}, {3, 0, 5}};
    line.SetPositions(points);
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {1, 0, 0, 1};
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"));
    // Drawn from either side, so the test does not depend on the winding of the ribbon.
    m->state.cull = Engine::CullMode::Off;
    line.SetSharedMaterial(m);
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Pixel(*cam.targetTexture, 16, 16)[0], 255);
    // The line runs past the view's 2.89 units on both sides, so column 4 is covered too. Its half
    // width of 0.25 is only 1.4 pixels, far short of row 24.
    EXPECT_EQ(Pixel(*cam.targetTexture, 4, 16)[0], 255);
    EXPECT_EQ(Pixel(*cam.targetTexture, 16, 24)[0], 0) << "thin: nothing above it";
}

TEST_F(RenderPipelineTest, ARendererDrawsTheCoarserLevelFromItsDistanceOn) {
    Engine::Camera& cam = MakeCamera();
    auto& square = MakeSquare({0, 0, 5}, {0, 1, 0, 1});
    auto& mesh = *square.GetComponent<Engine::MeshFilter>()->mesh;
    const std::vector<int> half = {0, 1, 2}; // only the left-upper half
    // Level 1 reuses the same vertices with the first triangle only, while the full level keeps
    // both, so the triangle count tells which level was drawn.
    mesh.SetLodTriangles(1, half);
    square.lodDistances = {4.0f};
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Engine::Graphics::stats().triangles, 1);
    EXPECT_EQ(Pixel(*cam.targetTexture, 20, 20)[1], 0) << "the lower-right half is not in the coarse level";
    EXPECT_EQ(Pixel(*cam.targetTexture, 12, 12)[1], 255);
    // The square is 5 away: a limit of 4 is passed and gives the coarse level, a limit of 6 is not
    // and gives the full mesh.
    square.lodDistances = {6.0f};
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Engine::Graphics::stats().triangles, 2);
}

} // namespace
