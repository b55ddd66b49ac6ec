/*
 * Emits a burst when the loudness reaches the threshold, then holds back until it has dropped
 * below the threshold times `rearm` and the minimum interval has passed.
 */
#include "Effects/SpectrumBurstReaction.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/ParticleSystem.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::Effects {

void SpectrumBurstReaction::Awake() { particles_ = gameObject().GetComponent<Engine::ParticleSystem>(); }

void SpectrumBurstReaction::Update() {
    sinceLast_ += float(Engine::Time::deltaTime());
    SoundUtils::SpectrumFlow* flow = _spectrumFlow.get();
    Engine::ParticleSystem* particles = particles_.get();
    if (!flow || !particles) return;
    const float loudness = flow->spectrum_sum;
    // Tested before the interval, so a quiet moment during the wait still rearms it.
    if (loudness < threshold * rearm) armed_ = true;
    if (!armed_ || loudness < threshold || sinceLast_ < minInterval) return;
    // Exactly 1 at the threshold; a loudness of 1.5 over a threshold of 1 with a coefficient of 2
    // gives 2.
    particles->startSpeedMultiplier = 1.0f + (loudness - threshold) * speedCoeff;
    particles->Emit(count);
    armed_ = false;
    sinceLast_ = 0;
    ++bursts_;
}

} // namespace Korvane::Effects
