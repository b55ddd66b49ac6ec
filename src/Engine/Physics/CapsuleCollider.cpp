/*
 * Scales the capsule's height along its axis and its radius by the larger of the two other scales.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include <algorithm>

namespace Engine {

ColliderShape CapsuleCollider::ScaledShape(const glm::vec3& scale) const {
    const int axis = std::clamp(direction, 0, 2);
    const glm::vec3 a = glm::abs(scale);
    const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = axis;
    s.radius = std::abs(radius) * across;
    // Radius 1 with height 1 is raised to length 2, giving halfHeight 0: a sphere.
    const float length = std::max(std::abs(height) * a[axis], 2.0f * s.radius);
    s.halfHeight = 0.5f * length - s.radius;
    return s;
}

} // namespace Engine
