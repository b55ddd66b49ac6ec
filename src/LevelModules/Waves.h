#pragma once
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshRenderer.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::LevelModules {

// Two wave surfaces in one material whose heights follow the loudness at two speeds; the waves
// scroll with the object's depth in the coordinate system.
class Waves : public Engine::Component, public SoundUtils::ISpectrumObserver {
public:
    static constexpr float kZPeriod = 1024.0f;

    // Set by the template or scene that builds it.
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsGo;
    Engine::Ref<Engine::MeshRenderer> mr;
    float smooth0 = 1.0f, smooth1 = 1.0f;
    float heiMin = 0.5f;

    Engine::Ref<SoundUtils::SpectrumFlow> SpectrumFlowMonoBeh() const override { return spectrumFlow_; }
    void SetSpectrumFlowMonoBeh(Engine::Ref<SoundUtils::SpectrumFlow> flow) override { spectrumFlow_ = flow; }
    float CurrSum0() const { return currSum0; }
    float CurrSum1() const { return currSum1; }

    void Update() override;

private:
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow_;
    float targSum = 0, currSum0 = 0, currSum1 = 0;
};

} // namespace Korvane::LevelModules
