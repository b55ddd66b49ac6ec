/*
 * Turns a target rotation by an angle that grows with loudness and frame time, then moves the
 * object part of the way towards it. Awake picks the direction and Start takes the starting
 * rotation, both before the first Update.
 */
#include "Effects/SpectrumTransformReaction.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Korvane::Effects {
namespace {

// Normalised linear interpolation along the shorter way round (q and -q are the same rotation).
glm::quat Nlerp(const glm::quat& a, glm::quat b, float f) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - f) + b * f);
}

} // namespace

void SpectrumTransformReaction::Awake() {
    tr = &transform();
    if (randRotationDirection && Engine::Random::Range(0, 2) == 0) sign = -1;
}

void SpectrumTransformReaction::Start() { targRotation = tr->rotation(); }

void SpectrumTransformReaction::Update() {
    SoundUtils::SpectrumFlow* flow = _spectrumFlow.get();
    if (!flow) return;
    const float length = glm::length(axis);
    // A zero axis cannot be scaled to unit length, so the target then stays put.
    if (length > 0.0f) {
        const float degrees = flow->spectrum_sum * coeff * sign * float(Engine::Time::deltaTime());
        // Multiplying on the right turns about the object's own axis; normalising keeps rounding
        // errors from building up.
        targRotation = glm::normalize(targRotation * glm::angleAxis(glm::radians(degrees), axis / length));
    }
    tr->SetRotation(Nlerp(tr->rotation(), targRotation, std::clamp(smooth, 0.0f, 1.0f)));
}

} // namespace Korvane::Effects
