/*
 * Sizes a sphere by its object's scale, ignoring signs: radius 0.5 under scale (1, -3, 2) becomes
 * 1.5.
 */
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>

namespace Engine {

ColliderShape SphereCollider::ScaledShape(const glm::vec3& scale) const {
    glm::vec3 a = glm::abs(scale);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = std::abs(radius) * std::max({a.x, a.y, a.z});
    return s;
}

} // namespace Engine
