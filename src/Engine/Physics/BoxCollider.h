#pragma once
#include "Engine/Physics/Collider.h"

namespace Engine {

// A box of `size` (local units) around the collider's centre, turned with its object.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    ColliderShape ScaledShape(const glm::vec3& scale) const override;
};

} // namespace Engine
