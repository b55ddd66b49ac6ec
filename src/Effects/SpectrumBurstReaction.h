#pragma once
#include "Effects/SpectrumReaction.h"
#include "Engine/Core/Ref.h"

#include <limits>

namespace Engine {
class ParticleSystem;
}

namespace Korvane::Effects {

// Throws a burst of the particle system on the same object each time the music turns loud: when
// the live spectrum's loudness rises through `threshold`, once it has fallen below
// `threshold` × `rearm` since the last burst and at least `minInterval` seconds have passed. Louder
// beats throw the sparks faster.
class SpectrumBurstReaction : public SpectrumReaction {
public:
    // Set by the template or scene that builds it.
    float threshold = 0.5f;
    float rearm = 0.7f;
    int count = 60;
    float minInterval = 0.3f;
    float speedCoeff = 1.0f; // start-speed multiplier per unit of loudness above the threshold

    int burstCount() const { return bursts_; }

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> particles_;
    bool armed_ = true;
    float sinceLast_ = std::numeric_limits<float>::infinity();
    int bursts_ = 0;
};

} // namespace Korvane::Effects
