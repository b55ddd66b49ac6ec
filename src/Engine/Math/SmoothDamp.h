#pragma once
#include <glm/vec3.hpp>

namespace Engine {

// Critically damped follow of a target with a velocity state, without a speed limit. A step that
// would pass the target lands on it and stops.
struct SmoothDamp {
    static glm::vec3 Step(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                          float dt);
};

} // namespace Engine
