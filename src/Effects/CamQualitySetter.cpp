/*
 * Each quality change recomputes the camera's and bloom's settings from the current level and the
 * clear flags saved at wake-up, so repeated changes never build on one another.
 */
#include "Effects/CamQualitySetter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Render/RenderSettings.h"

namespace Korvane::Effects {

void CamQualitySetter::Awake() {
    // Must be read before OnQualityChange first runs, which may overwrite the camera's flags with
    // SolidColor.
    if (auto* camera = gameObject().GetComponent<Engine::Camera>()) clearFlags_ = camera->clearFlags;
    QualityObserverComponent::Awake();
}

void CamQualitySetter::OnQualityChange() {
    const Engine::QualitySettings::Level& level = Engine::QualitySettings::current();
    if (Engine::Bloom* bloom = bloomEffect.get()) {
        bloom->downsample = 4;
        bloom->iterations = level.bloomIterations;
        bloom->SetEnabled(level.bloomIterations > 0);
    }
    if (auto* camera = gameObject().GetComponent<Engine::Camera>()) {
        camera->allowHDR = level.hdr;
        // Without nearerFog the level's distance is ignored and the factor stays 1.
        camera->drawDistance = nearerFog ? level.drawDistance : 1.0f;
        // Without the sky the far track still fades into the colour it would have met.
        const bool skyless = !level.sky && clearFlags_ == Engine::CameraClearFlags::Skybox;
        // Going back to a level with sky restores the saved Skybox; cameras built with other flags
        // always keep theirs.
        camera->clearFlags = skyless ? Engine::CameraClearFlags::SolidColor : clearFlags_;
        if (skyless) camera->backgroundColor = Engine::RenderSettings::fogColor;
    }
}

} // namespace Korvane::Effects
