#pragma once
// Internal to the physics module: the Bullet world behind colliders, bodies and queries.
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {
namespace PhysicsDetail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat FromBt(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// Bullet needs shapes of some size.
inline constexpr float kMinExtent = 1e-4f;
// The margin rounds a box's edges; keep it small against the box.
inline float BoxMargin(const glm::vec3& half) { return std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z})); }

// Told apart through the Bullet object's user index.
enum class ProxyKind : int { Collider = 1, Body = 2 };

struct ColliderProxy {
    ColliderShape shape;
    std::unique_ptr<btCollisionShape> btShape;
    btCollisionObject object; // on its own in the world while the collider is part of no body
    bool registered = false;
    bool inWorld = false;
    Rigidbody* body = nullptr;
    glm::mat4 pose{0.0f};     // world matrix last written to `object`
    glm::vec3 center{0.0f};
    int layer = 0;
    bool trigger = false;
    // `object` has the collider's current pose and shape, but the broadphase has not been told
    // (nor, when it is out of the world, been given the object): the next full sync does it.
    bool broadphaseStale = false;
};

struct BodySettings {
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    int layer = 0;
    bool trigger = false; // every part is a trigger
    bool operator==(const BodySettings&) const = default;
};

struct BodyProxy {
    BodyProxy();
    btEmptyShape empty;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> parts; // creation order
    bool usesCompound = false;
    bool registered = false;
    bool inWorld = false;
    bool dirty = true;            // parts or their shapes changed
    BodySettings settings;
    glm::mat4 writtenPose{0.0f};  // the transform's matrix after the last write-back
};

} // namespace PhysicsDetail

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);

    // Settles which colliders belong to which body.
    void Resolve();
    // Brings the Bullet world up to date with the transforms and the values set on the colliders.
    void Sync();
    // What a query needs of that: every collider's shape and pose. Where no body moves by the
    // step, the broadphase (which only the step uses) is left for the step's full sync, in the
    // same order; it can change no result, since nothing then depends on the order of its pairs.
    void SyncForQuery();
    void Step(double dt);
    void Overlap(btCollisionShape& shape, const btTransform& pose, std::vector<Collider*>& results,
                 std::uint32_t layerMask, QueryTriggerInteraction triggers);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

private:
    void ResolveParts();
    void SyncCollider(Collider& c, bool withBroadphase = true);
    void SyncBody(Rigidbody& b);
    void RebuildBodyShape(Rigidbody& b);
    void ApplyBodySettings(Rigidbody& b, const PhysicsDetail::BodySettings& s);
    void AddStandalone(Collider& c);
    void RemoveStandalone(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<Collider*> colliders_; // registered, creation order
    std::vector<Rigidbody*> bodies_;
    bool structureDirty_ = false;
};

} // namespace Engine
