/*
 * Renders a small scene with and without the blur and compares single pixels, and checks that a
 * world update disables the component.
 */
#include "Engine/Render/RenderSceneFixture.h"

#include "Effects/GaussianBlur.h"
#include "Engine/Render/RenderPipeline.h"

namespace {

using GaussianBlurTest = TestSupport::RenderSceneFixture;

// The shaders are set after AddComponent, so the component is switched off and on to run OnEnable
// again with both in place.
GaussianBlur& AddBlur(Engine::Camera& cam) {
    auto& blur = cam.gameObject().AddComponent<GaussianBlur>();
    blur.shader = Engine::Shader::Find("gaussian_blur");
    blur.opShader = Engine::Shader::Find("gaussian_blur_composite");
    blur.SetEnabled(false);
    blur.SetEnabled(true); // OnEnable creates the compositing material from the set shader
    return blur;
}

TEST_F(GaussianBlurTest, EachUpdateSwitchesItOff) {
    Engine::Camera& cam = MakeCamera();
    GaussianBlur& blur = AddBlur(cam);
    ASSERT_TRUE(blur.enabled());
    ASSERT_TRUE(blur.opMaterial);
    Engine::World::Get().Frame(1.0 / 60.0);
    EXPECT_FALSE(blur.enabled());
}

TEST_F(GaussianBlurTest, BlursTheEdgesOfTheScreenAndKeepsTheMiddleSharp) {
    Engine::Camera& cam = MakeCamera();
    cam.targetTexture = std::make_shared<Engine::RenderTexture>(64, 64);
    // A bright square whose corner sits at the screen's edge region, on black.
    MakeSquare({-1.2f, -1.2f, 3}, {1, 1, 1, 1});
    Engine::RenderPipeline::RenderFrame();
    // The reference pixels are read before the blur exists, so a later difference comes from the
    // blur alone.
    const int sharpOutside = Pixel(*cam.targetTexture, 12, 2)[0];
    const int sharpMiddle = Pixel(*cam.targetTexture, 31, 31)[0];
    GaussianBlur& blur = AddBlur(cam);
    blur.dofIllum = 1.0f;
    // Renders directly instead of stepping the world, since an update would switch the blur off
    // before it could draw.
    Engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(Pixel(*cam.targetTexture, 31, 31)[0], sharpMiddle) << "the centre stays sharp";
    EXPECT_NE(Pixel(*cam.targetTexture, 12, 2)[0], sharpOutside) << "the edge is blurred";
}

} // namespace
