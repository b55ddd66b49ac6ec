#include "Effects/CamQualitySetter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/QualitySettings.h"

namespace Korvane::Effects {

void CamQualitySetter::OnQualityChange() {
    const Engine::QualitySettings::Level& level = Engine::QualitySettings::current();
    if (Engine::Bloom* bloom = bloomEffect.get()) {
        bloom->fullResolution = false;
        bloom->iterations = level.bloomIterations;
        bloom->SetEnabled(level.bloomIterations > 0);
    }
    if (auto* camera = gameObject().GetComponent<Engine::Camera>()) {
        camera->allowHDR = level.hdr;
        camera->drawDistance = nearerFog ? level.drawDistance : 1.0f;
    }
}

} // namespace Korvane::Effects
