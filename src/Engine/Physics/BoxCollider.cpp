/*
 * Scales the box per axis; the absolute value keeps mirrored objects' half extents non-negative.
 */
#include "Engine/Physics/BoxCollider.h"

namespace Engine {

ColliderShape BoxCollider::ScaledShape(const glm::vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = glm::abs(size * scale) * 0.5f;
    return s;
}

} // namespace Engine
