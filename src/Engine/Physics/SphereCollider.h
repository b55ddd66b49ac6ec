#pragma once
#include "Engine/Physics/Collider.h"

namespace Engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape ScaledShape(const glm::vec3& scale) const override;
};

} // namespace Engine
