/*
 * Turns a ThemeLook into a running scene setup: it first overwrites the shared static render
 * settings, then creates the camera object with its effects. The two setter components come last
 * because they are given the bloom's strengths and pointers to the effects beside them.
 */
#include "Content/Levels/ThemeLook.h"

#include "Effects/BloomSetter.h"
#include "Effects/CamQualitySetter.h"
#include "Effects/GaussianBlur.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"

namespace Korvane::Content {

Engine::Camera& BuildThemeLook(const ThemeLook& look) {
    using Engine::RenderSettings;
    // These settings are static, so the latest call wins for the whole program.
    RenderSettings::skybox = look.sky;
    RenderSettings::fog = true;
    RenderSettings::fogColor = look.fogColor;
    RenderSettings::fogStartDistance = look.fogStartDistance;
    RenderSettings::fogEndDistance = look.fogEndDistance;
    RenderSettings::ambientLight = look.ambientLight;
    RenderSettings::lightDirection = look.lightDirection;
    RenderSettings::lightColor = look.lightColor;

    auto& go = Engine::GameObject::Create("Main Camera");
    auto& camera = go.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 6000.0f;
    camera.clearFlags = Engine::CameraClearFlags::Skybox;
    auto& bloom = go.AddComponent<Engine::Bloom>();
    bloom.intensity = look.bloomIntensity;
    bloom.threshold = look.bloomThreshold;
    bloom.iterations = 4;
    auto& strength = go.AddComponent<Effects::BloomSetter>();
    strength.intens_high = look.bloomIntensity;
    // The low setting is half the high one: the default 2.0 gives 1.0.
    strength.intens_low = look.bloomIntensity * 0.5f;
    auto& blur = go.AddComponent<GaussianBlur>();
    blur.shader = Engine::Shader::Find("gaussian_blur");
    blur.opShader = Engine::Shader::Find("gaussian_blur_composite");
    blur.SetEnabled(false);
    auto& quality = go.AddComponent<Effects::CamQualitySetter>();
    // Holds plain pointers to components of this same object, so bloom and blur must stay in place
    // as long as the setter uses them.
    quality.bloomEffect = &bloom;
    quality.gaussianBlurEffect = &blur;
    return camera;
}

} // namespace Korvane::Content
