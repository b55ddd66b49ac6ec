/*
 * Overwrites the particles' start speed in every Update with the current spectrum sum times the
 * multiplier, unsmoothed, and leaves it alone while no spectrum flow is set.
 */
#include "Effects/EngineParticle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleSystem.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::Effects {

void EngineParticle::Awake() { particles = GetComponent<Engine::ParticleSystem>(); }

// Needs Awake to have found the particle system; before that the colour is dropped, not kept for
// later.
void EngineParticle::SetColor(std::string_view paramName, const glm::vec4& color) {
    if (Engine::ParticleSystem* ps = particles.get())
        if (Engine::Material* m = ps->material()) m->SetColor(paramName, color);
}

void EngineParticle::Update() {
    SoundUtils::SpectrumFlow* spectrum = spectrum_.get();
    Engine::ParticleSystem* ps = particles.get();
    if (spectrum && ps) ps->startSpeed = spectrum->spectrum_sum * multiplier;
}

} // namespace Korvane::Effects
