#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
struct ColliderProxy;
}

// A collider's shape in world units (the object's scale applied), centred on the collider's centre.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.0f}; // box
    float radius = 0.0f;         // sphere, capsule
    float halfHeight = 0.0f;     // capsule: half the distance between its cap centres
    int axis = 1;                // capsule: 0 x, 1 y, 2 z, in the object's frame
    bool operator==(const ColliderShape&) const = default;
};

// A shape in the physics world that follows its object's transform. Its layer is the object's;
// a trigger is reported by queries but bodies pass through it. On an object with a Rigidbody the
// collider is part of that body.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f}; // in the object's local frame

    // The body this collider belongs to, if any.
    Rigidbody* attachedRigidbody() const;
    // Order of creation; queries report colliders in this order.
    std::uint64_t creationIndex() const { return creationIndex_; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape for an object of this (lossy) scale.
    virtual ColliderShape ScaledShape(const glm::vec3& scale) const = 0;

private:
    friend class PhysicsWorld;
    std::uint64_t creationIndex_;
    std::unique_ptr<PhysicsDetail::ColliderProxy> proxy_;
};

} // namespace Engine
