#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Rotations as the editor gives them.
struct Rotation {
    // Euler angles in degrees, applied about z, then x, then y (the editor's order).
    static glm::quat Euler(const glm::vec3& degrees);
    // Looks along `forward` (+z) with +y as close to `up` as it can be; when `up` is parallel to
    // `forward` (or zero) any perpendicular up serves. `forward` must not be zero.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up);
};

} // namespace Engine
