/*
 * Builds quaternions from Euler angles or from a viewing direction and an up hint.
 */
#include "Engine/Math/Rotation.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine {

glm::quat Rotation::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so z turns before x, and x before y.
    return qy * qx * qz;
}

glm::quat Rotation::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    // The squared length of the cross product nears zero when up is zero or parallel to f;
    // normalizing it would then fail.
    if (glm::dot(right, right) < 1e-12f) {
        // No usable up: take the world axis least aligned with forward.
        const glm::vec3 helper = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        right = glm::cross(helper, f);
    }
    right = glm::normalize(right);
    // Already unit length, since f and right are perpendicular unit vectors.
    const glm::vec3 u = glm::cross(f, right);
    glm::mat3 basis(right, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

} // namespace Engine
