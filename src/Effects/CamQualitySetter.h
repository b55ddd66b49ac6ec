#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Managers/IQualityObserver.h"
#include "Managers/QualityManager.h"

namespace Engine {
class Bloom;
}
class GaussianBlur;

namespace Korvane::Effects {

// Fits its camera to the quality level: the image's precision, the bloom's chain (at reduced
// resolution always) and, where `nearerFog` is set, how far the world is drawn.
class CamQualitySetter : public Engine::Component, public Managers::IQualityObserver {
public:
    // Editor values.
    Engine::Ref<Engine::Bloom> bloomEffect;
    Engine::Ref<GaussianBlur> gaussianBlurEffect; // only referenced
    bool nearerFog = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnQualityChange() override;

private:
    Managers::QualityManager::ObserverNode node;
};

} // namespace Korvane::Effects
