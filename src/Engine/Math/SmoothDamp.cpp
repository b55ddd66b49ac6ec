#include "Engine/Math/SmoothDamp.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

glm::vec3 SmoothDamp::Step(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                           float dt) {
    // A zero smoothing time would divide by zero; the smallest positive one means "jump there".
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 c = current - target;
    const glm::vec3 tmp = (velocity + omega * c) * dt;
    velocity = (velocity - omega * tmp) * e;
    glm::vec3 next = target + (c + tmp) * e;
    if (glm::dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = glm::vec3(0.0f);
    }
    return next;
}

} // namespace Engine
