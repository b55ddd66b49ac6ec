#pragma once
#include "Engine/Physics/Collider.h"

namespace Engine {

// A capsule along one local axis; `height` is its whole length, caps included (never below 2 × radius).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1; // 0 x, 1 y, 2 z
    ColliderShape ScaledShape(const glm::vec3& scale) const override;
};

} // namespace Engine
