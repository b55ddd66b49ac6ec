#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "SoundUtils/ISpectrumObserver.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace Engine {
class ParticleSystem;
}

namespace Korvane::Effects {

// An exhaust stream whose particles leave faster the louder the music is.
class EngineParticle : public Engine::Component, public SoundUtils::ISpectrumObserver {
public:
    float multiplier = 1.0f;

    Engine::Ref<SoundUtils::SpectrumFlow> SpectrumFlowMonoBeh() const override { return spectrum_; }
    void SetSpectrumFlowMonoBeh(Engine::Ref<SoundUtils::SpectrumFlow> flow) override { spectrum_ = flow; }
    // Into the particle renderer's own material.
    void SetColor(std::string_view paramName, const glm::vec4& color);

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<SoundUtils::SpectrumFlow> spectrum_;
    Engine::Ref<Engine::ParticleSystem> particles;
};

} // namespace Korvane::Effects
