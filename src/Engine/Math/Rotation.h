#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Rotations as content states them.
struct Rotation {
    // Euler angles in degrees, applied about z, then x, then y (the order content states them in).
    static glm::quat Euler(const glm::vec3& degrees);
    // Looks along `forward` (+z) with +y as close to `up` as it can be; when `up` is parallel to
    // `forward` (or zero) any perpendicular up serves. `forward` must not be zero.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up);
};

} // namespace Engine
