/*
 * Recomputes the vector each frame from its start value and the elapsed time instead of adding
 * small turns, so rounding errors do not build up.
 */
#include "Effects/SkyBandTurn.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"

#include <glm/gtc/quaternion.hpp>

namespace Korvane::Effects {

void SkyBandTurn::Start() {
    if (!sky) return;
    start_ = glm::vec3(sky->GetVector(parameter));
    startTime_ = Engine::Time::time();
}

void SkyBandTurn::Update() {
    // A zero axis has no direction and cannot be normalized.
    if (!sky || axis == glm::vec3(0.0f)) return;
    const float degrees = degreesPerSecond * static_cast<float>(Engine::Time::time() - startTime_);
    const glm::vec3 turned = glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * start_;
    sky->SetVector(parameter, glm::vec4(turned, 0.0f));
}

} // namespace Korvane::Effects
