/*
 * Ties a collider's lifetime and enabled state to its registration in PhysicsWorld, and gives its
 * collision object a pointer back to it.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<std::uint64_t> nextCreationIndex{1};
}

Collider::Collider()
    : creationIndex_(nextCreationIndex++), proxy_(std::make_unique<PhysicsDetail::ColliderProxy>()) {
    proxy_->object.setUserIndex(static_cast<int>(PhysicsDetail::ProxyKind::Collider));
    proxy_->object.setUserPointer(this);
}

Collider::~Collider() { PhysicsWorld::Get().Unregister(*this); }

Rigidbody* Collider::attachedRigidbody() const {
    // Body links are assigned lazily, so pending structural changes must be settled before reading
    // one.
    PhysicsWorld::Get().Resolve();
    return proxy_->body;
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

} // namespace Engine
