#pragma once
#include "Engine/Core/Ref.h"
#include "Managers/QualityObserverComponent.h"

namespace Engine {
class Bloom;
}
class GaussianBlur;

namespace Korvane::Effects {

// Fits its camera to the quality level: the image's precision, the bloom's chain (at reduced
// resolution always) and, where `nearerFog` is set, how far the world is drawn.
class CamQualitySetter : public Managers::QualityObserverComponent {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Bloom> bloomEffect;
    Engine::Ref<GaussianBlur> gaussianBlurEffect; // only referenced
    bool nearerFog = true;

    void OnQualityChange() override;
};

} // namespace Korvane::Effects
