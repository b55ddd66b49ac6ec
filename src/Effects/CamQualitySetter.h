#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Managers/QualityObserverComponent.h"

namespace Engine {
class Bloom;
}
class GaussianBlur;

namespace Korvane::Effects {

// Fits its camera to the quality level: the image's precision, the bloom's chain (at reduced
// resolution always), the sky and, where `nearerFog` is set, how far the world is drawn.
class CamQualitySetter : public Managers::QualityObserverComponent {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Bloom> bloomEffect;
    Engine::Ref<GaussianBlur> gaussianBlurEffect; // only referenced
    bool nearerFog = true;

    void Awake() override;
    void OnQualityChange() override;

private:
    Engine::CameraClearFlags clearFlags_ = Engine::CameraClearFlags::Skybox; // as built
};

} // namespace Korvane::Effects
