/*
 * Mirrors registered colliders and rigid bodies into a Bullet world, steps it and answers overlap
 * queries. A collider on an object with a registered Rigidbody becomes part of that body;
 * otherwise it stands in the world as a static object. Registration just updates lists and sets
 * structureDirty_; the links are worked out later by Resolve, then shapes, settings and poses are
 * brought up to date by a sync before each step or query. After a step, the poses of non-kinematic
 * bodies are written back to their transforms.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace Engine {
using namespace PhysicsDetail;

namespace {
constexpr float kTouchTolerance = 1e-4f;  // queries count touching as overlapping
// Bullet treats zero mass as immovable, so dynamic bodies are kept just above it.
constexpr float kMinMass = 1e-7f;
// All bits set: objects accept every collision group, and the layer just supplies an object's own
// group.
constexpr int kAllFilter = -1;

// Raises sizes to kMinExtent so that no shape is degenerate. Capsule height is twice halfHeight
// because Bullet measures between the cap centres.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        glm::vec3 half = glm::max(s.halfExtents, glm::vec3(kMinExtent));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        box->setMargin(BoxMargin(half));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
    case ColliderShape::Kind::Capsule: {
        float r = std::max(s.radius, kMinExtent);
        float h = 2.0f * std::max(s.halfHeight, 0.0f);
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
        return std::make_unique<btCapsuleShape>(r, h);
    }
    }
    return nullptr;
}

// The centre goes through the whole transform, scale included, while the rotation is passed on
// without scale, which the shape already contains.
btTransform PoseOf(const Collider& c) {
    const Transform& t = c.transform();
    return btTransform(ToBt(glm::normalize(t.rotation())), ToBt(t.TransformPoint(c.center)));
}

btTransform BodyPose(const Transform& t) { return btTransform(ToBt(glm::normalize(t.rotation())), ToBt(t.position())); }

BodySettings SettingsOf(const Rigidbody& b, const BodyProxy& p) {
    BodySettings s;
    s.mass = std::max(b.mass, kMinMass);
    s.kinematic = b.isKinematic;
    s.gravity = b.useGravity;
    s.constraints = b.constraints;
    s.layer = b.gameObject().layer();
    // A body with at least one solid part stays solid. The check for emptiness is needed because
    // all_of is true for an empty list, which would turn a body without colliders into a trigger.
    s.trigger = !p.parts.empty() && std::all_of(p.parts.begin(), p.parts.end(), [](Collider* c) { return c->isTrigger; });
    return s;
}

// Bullet multiplies motion by these factors per axis: 0 freezes the axis and 1 leaves it free.
btVector3 FreeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasFlag(set, x) ? 0.0f : 1.0f, HasFlag(set, y) ? 0.0f : 1.0f, HasFlag(set, z) ? 0.0f : 1.0f};
}

// Collects the colliders an overlap query touches.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& q, std::vector<Collider*>& out, QueryTriggerInteraction t)
        : query(q), results(out), triggers(t) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Distance is positive for a gap and negative for penetration, so gaps up to the tolerance
        // still count.
        if (cp.getDistance() > kTouchTolerance) return 0;
        // The query may arrive as either object of the pair, so the other side and its child index
        // are picked to match.
        bool first = w0->getCollisionObject() == &query;
        const btCollisionObject* other = first ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(*other, first ? index1 : index0);
        if (!c) return 0;
        if (triggers == QueryTriggerInteraction::Ignore && c->isTrigger) return 0;
        // A pair can yield several contact points, and a collider must be listed once.
        if (std::find(results.begin(), results.end(), c) == results.end()) results.push_back(c);
        return 0;
    }

    // The user index tells which type the user pointer holds, so it must be checked before the
    // cast. In a compound, the child index is also the index into parts, because RebuildBodyShape
    // adds children in that order.
    static Collider* ColliderOf(const btCollisionObject& o, int childIndex) {
        if (o.getUserIndex() == static_cast<int>(ProxyKind::Collider)) return static_cast<Collider*>(o.getUserPointer());
        if (o.getUserIndex() != static_cast<int>(ProxyKind::Body)) return nullptr;
        auto* proxy = static_cast<BodyProxy*>(o.getUserPointer());
        if (proxy->parts.empty()) return nullptr;
        if (!proxy->usesCompound) return proxy->parts.front();
        if (childIndex < 0 || childIndex >= static_cast<int>(proxy->parts.size())) return nullptr;
        return proxy->parts[static_cast<std::size_t>(childIndex)];
    }

    const btCollisionObject& query;
    std::vector<Collider*>& results;
    QueryTriggerInteraction triggers;
};
} // namespace

BodyProxy::BodyProxy() {
    // Without a motion state, Bullet moves no transform by itself; SyncBody and Step copy poses in
    // and out.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &empty, btVector3(0.1f, 0.1f, 0.1f));
    body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(static_cast<int>(ProxyKind::Body));
    body->setUserPointer(this);
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders owned by the runtime may outlive any static at exit.
    static Immortal<PhysicsWorld> world;
    return world.get();
}

PhysicsWorld::PhysicsWorld()
    : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // The first call to Get constructs the world, so fixed steps reach it from then on.
    World::Get().onFixedStep.Subscribe([this](double dt) { Step(dt); });
}

glm::vec3 PhysicsWorld::gravity() const { return FromBt(world_.getGravity()); }
void PhysicsWorld::SetGravity(const glm::vec3& g) { world_.setGravity(ToBt(g)); }

// ---- registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    ColliderProxy& p = *c.proxy_;
    if (p.registered) return;
    p.registered = true;
    // Insertion by creation index keeps the list in creation order even when colliders are enabled
    // in another order.
    auto at = std::upper_bound(colliders_.begin(), colliders_.end(), &c, [](Collider* a, Collider* b) {
        return a->creationIndex() < b->creationIndex();
    });
    colliders_.insert(at, &c);
    structureDirty_ = true;
}

// Can be called again without harm: OnDisable and the destructor both come here, and the second
// call returns early.
void PhysicsWorld::Unregister(Collider& c) {
    ColliderProxy& p = *c.proxy_;
    if (!p.registered) return;
    p.registered = false;
    if (p.body) {
        // The body may hold this collider's shape: take it out of the world until it is rebuilt.
        BodyProxy& bp = *p.body->proxy_;
        std::erase(bp.parts, &c);
        RemoveBody(*p.body);
        // The empty shape stands in so that the body keeps no pointer to a shape that may be
        // destroyed with its collider.
        bp.body->setCollisionShape(&bp.empty);
        bp.usesCompound = false;
        bp.dirty = true;
        p.body = nullptr;
    }
    RemoveStandalone(c);
    std::erase(colliders_, &c);
    structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& b) {
    BodyProxy& p = *b.proxy_;
    if (p.registered) return;
    p.registered = true;
    p.dirty = true;
    p.writtenPose = glm::mat4(0.0f); // place the body from its transform
    bodies_.push_back(&b);
    structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    BodyProxy& p = *b.proxy_;
    if (!p.registered) return;
    p.registered = false;
    RemoveBody(b);
    // The parts stay registered but lose their owner; the next sync adds them to the world as
    // standalone objects.
    for (Collider* c : p.parts) c->proxy_->body = nullptr;
    p.parts.clear();
    p.body->setCollisionShape(&p.empty);
    p.usesCompound = false;
    p.compound.reset();
    std::erase(bodies_, &b);
    structureDirty_ = true;
}

// Reads the layer and trigger state stored in the proxy, so SyncCollider must have refreshed them
// first.
void PhysicsWorld::AddStandalone(Collider& c) {
    ColliderProxy& p = *c.proxy_;
    if (p.inWorld) return;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object.setCollisionFlags(flags);
    world_.addCollisionObject(&p.object, static_cast<int>(Physics::LayerBit(p.layer)), kAllFilter);
    p.inWorld = true;
}

void PhysicsWorld::RemoveStandalone(Collider& c) {
    ColliderProxy& p = *c.proxy_;
    if (!p.inWorld) return;
    world_.removeCollisionObject(&p.object);
    p.inWorld = false;
}

// The layer comes from the applied settings, so ApplyBodySettings must run before this.
void PhysicsWorld::AddBody(Rigidbody& b) {
    BodyProxy& p = *b.proxy_;
    if (p.inWorld) return;
    world_.addRigidBody(p.body.get(), static_cast<int>(Physics::LayerBit(p.settings.layer)), kAllFilter);
    p.inWorld = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    BodyProxy& p = *b.proxy_;
    if (!p.inWorld) return;
    world_.removeRigidBody(p.body.get());
    p.inWorld = false;
}

// ---- sync ---------------------------------------------------------------------------------------

void PhysicsWorld::ResolveParts() {
    // Reassigns each collider to the registered Rigidbody on its own object, or to none. When the
    // owner changes, both the old and the new body leave the world and are marked dirty, so that
    // SyncBody rebuilds them.
    structureDirty_ = false;
    for (Collider* c : colliders_) {
        Rigidbody* owner = c->gameObject().GetComponent<Rigidbody>();
        // A Rigidbody that is not registered does not own colliders; they stand alone until it
        // registers.
        if (owner && !owner->proxy_->registered) owner = nullptr;
        ColliderProxy& p = *c->proxy_;
        if (p.body == owner) continue;
        if (p.body) {
            BodyProxy& old = *p.body->proxy_;
            std::erase(old.parts, c);
            RemoveBody(*p.body);
            old.body->setCollisionShape(&old.empty);
            old.usesCompound = false;
            old.dirty = true;
        }
        p.body = owner;
        if (owner) {
            RemoveStandalone(*c);
            BodyProxy& bp = *owner->proxy_;
            // Parts follow creation order too, so compound children have a repeatable order.
            auto at = std::upper_bound(bp.parts.begin(), bp.parts.end(), c, [](Collider* a, Collider* b) {
                return a->creationIndex() < b->creationIndex();
            });
            bp.parts.insert(at, c);
            RemoveBody(*owner);
            bp.dirty = true;
        }
    }
}

void PhysicsWorld::Resolve() {
    if (structureDirty_) ResolveParts();
}

void PhysicsWorld::Sync() {
    // The order matters: owners are settled first, then colliders get their shapes, and bodies
    // come last because their shapes are built from those of the colliders.
    Resolve();
    for (Collider* c : colliders_) SyncCollider(*c);
    for (Rigidbody* b : bodies_) SyncBody(*b);
}

void PhysicsWorld::SyncForQuery() {
    // With no bodies, or just kinematic ones, the broadphase update of standalone colliders is put
    // off until the next full sync. Overlap can do without it because it tests bounds itself.
    const bool bodiesMove = std::any_of(bodies_.begin(), bodies_.end(), [](Rigidbody* b) { return !b->isKinematic; });
    if (bodiesMove) {
        Sync();
        return;
    }
    Resolve();
    for (Collider* c : colliders_) SyncCollider(*c, false);
    for (Rigidbody* b : bodies_) SyncBody(*b);
}

void PhysicsWorld::SyncCollider(Collider& c, bool withBroadphase) {
    ColliderProxy& p = *c.proxy_;
    const Transform& t = c.transform();
    ColliderShape shape = c.ScaledShape(t.lossyScale());
    // The first sync has no Bullet shape yet, which counts as a change.
    bool shapeChanged = !p.btShape || !(shape == p.shape);
    int layer = c.gameObject().layer();
    bool flagsChanged = layer != p.layer || c.isTrigger != p.trigger;

    if (p.body) {
        BodyProxy& bp = *p.body->proxy_;
        if (shapeChanged || c.center != p.center || flagsChanged) {
            RemoveBody(*p.body); // before the shape it may hold goes
            bp.dirty = true;
        }
    }
    if (shapeChanged) {
        // The object must leave the world before the assignment below frees the shape it points
        // to.
        if (p.inWorld) RemoveStandalone(c);
        p.shape = shape;
        p.btShape = MakeShape(shape);
        p.object.setCollisionShape(p.btShape.get());
    }
    const bool centerMoved = c.center != p.center;
    p.center = c.center;
    if (flagsChanged) {
        p.layer = layer;
        p.trigger = c.isTrigger;
        RemoveStandalone(c); // the broadphase keeps the layer
    }
    // A part has no object of its own in the world; its body carries the pose.
    if (p.body) return;

    const glm::mat4& m = t.localToWorldMatrix();
    bool moved = centerMoved || m != p.pose;
    // Being out of the world also forces a new pose, since p.pose is not kept current while the
    // collider belongs to a body.
    if (moved || !p.inWorld) {
        p.pose = m;
        p.object.setWorldTransform(PoseOf(c));
    }
    if (!withBroadphase) {
        // The flag accumulates over queries, so a move seen by an earlier one still reaches the
        // broadphase at the next full sync.
        p.broadphaseStale = p.broadphaseStale || moved || !p.inWorld;
        return;
    }
    if (!p.inWorld) AddStandalone(c);
    else if (moved || p.broadphaseStale) world_.updateSingleAabb(&p.object);
    p.broadphaseStale = false;
}

// Picks one of three shapes: empty without parts, the collider's own shape for a single centred
// part, or a compound. The body must be out of the world here, as the old compound is freed before
// the new shape is set. Code that marks a body dirty therefore removes it as well, which also
// makes SyncBody apply the settings again and recompute the inertia.
void PhysicsWorld::RebuildBodyShape(Rigidbody& b) {
    BodyProxy& p = *b.proxy_;
    p.dirty = false;
    btCollisionShape* shape = &p.empty;
    p.usesCompound = false;
    p.compound.reset();
    bool single = p.parts.size() == 1 && p.parts.front()->center == glm::vec3(0.0f);
    if (single) {
        shape = p.parts.front()->proxy_->btShape.get();
    } else if (!p.parts.empty()) {
        glm::vec3 scale = b.transform().lossyScale();
        p.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(p.parts.size()));
        for (Collider* c : p.parts) {
            // Child offsets are in world units: centre (1, 0, 0) under scale 2 lands at (2, 0, 0).
            // Rotation is left to the body's pose.
            btTransform local(btQuaternion::getIdentity(), ToBt(c->center * scale));
            p.compound->addChildShape(local, c->proxy_->btShape.get());
        }
        shape = p.compound.get();
        p.usesCompound = true;
    }
    p.body->setCollisionShape(shape);
}

// Runs while the body is out of the world and after its shape is set, since the inertia is
// computed from that shape.
void PhysicsWorld::ApplyBodySettings(Rigidbody& b, const BodySettings& s) {
    BodyProxy& p = *b.proxy_;
    btRigidBody& body = *p.body;
    p.settings = s;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (s.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);

    btVector3 inertia(0.1f, 0.1f, 0.1f); // a body without colliders turns like a small ball
    // Without parts, the default inertia scales with mass: mass 5 gives 0.5 per axis.
    if (!p.parts.empty()) body.getCollisionShape()->calculateLocalInertia(s.mass, inertia);
    else inertia *= s.mass;
    if (s.kinematic) {
        // Kinematic bodies get zero mass so that forces and contacts do not move them, and they
        // are kept from falling asleep.
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(s.mass, inertia);
        body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    body.setLinearFactor(FreeAxes(s.constraints, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(FreeAxes(s.constraints, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    // Bullet gives a dynamic body the world's gravity when it is added, which would undo the zero
    // gravity set below unless this flag is present.
    body.setFlags(s.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(s.gravity ? world_.getGravity() : btVector3(0.0f, 0.0f, 0.0f));
    body.setDamping(0.0f, 0.0f); // drag is applied by Step, per second
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    BodyProxy& p = *b.proxy_;
    if (p.dirty) RebuildBodyShape(b);
    BodySettings s = SettingsOf(b, p);
    if (!(s == p.settings) || !p.inWorld) {
        RemoveBody(b);
        ApplyBodySettings(b, s);
    }
    const Transform& t = b.transform();
    const glm::mat4& m = t.localToWorldMatrix();
    // A zero matrix marks a body not yet placed; a real transform matrix has 1 in its last corner
    // and cannot equal it.
    const bool fresh = p.writtenPose == glm::mat4(0.0f);
    if (s.kinematic) {
        // The step derives the kinematic body's velocity from this move (none on its first step).
        p.body->setWorldTransform(BodyPose(t));
        if (fresh) p.body->setInterpolationWorldTransform(p.body->getWorldTransform());
        p.writtenPose = m;
    } else if (fresh || m != p.writtenPose) {
        p.body->setWorldTransform(BodyPose(t)); // moved by hand: teleport
        p.body->setInterpolationWorldTransform(p.body->getWorldTransform());
        p.body->activate(true);
        p.writtenPose = m;
    }
    // Added last, once shape, settings and pose are current, because Bullet computes the bounds
    // and files the layer on adding.
    AddBody(b);
}

// ---- step and queries ---------------------------------------------------------------------------

void PhysicsWorld::Step(double dt) {
    Sync();
    const float step = static_cast<float>(dt);
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic) continue;
        btRigidBody& body = *b->proxy_->body;
        // Drag 0.5 with a step of 0.02 keeps 0.99 of the velocity. The floor at 0 stops a large
        // drag from reversing the motion.
        body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1.0f - b->drag * step));
        body.setAngularVelocity(body.getAngularVelocity() * std::max(0.0f, 1.0f - b->angularDrag * step));
    }
    // With zero substeps, Bullet advances once by exactly the given time instead of dividing it
    // into its own fixed steps.
    world_.stepSimulation(step, 0, step);
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic) continue;
        BodyProxy& p = *b->proxy_;
        const btTransform& pose = p.body->getWorldTransform();
        Transform& t = b->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Read back from the transform, not from Bullet's pose, so that the exact comparison in
        // SyncBody holds while nobody moves the object.
        p.writtenPose = t.localToWorldMatrix();
    }
}

void PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, std::vector<Collider*>& results,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Cleared before the early return, so an empty mask yields an empty list and not the previous
    // results.
    results.clear();
    if (layerMask == 0) return;
    SyncForQuery();
    // A temporary object that is not added to the world, so other queries and steps do not see it.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCallback callback(query, results, triggers);
    btVector3 queryMin, queryMax;
    shape.getAabb(pose, queryMin, queryMax);
    // Our own pass over the registered objects instead of the broadphase's tree walk, which
    // allocates on every query: the per-frame sweep allocates nothing.
    auto test = [&](btCollisionObject& other, int layer) {
        // Mask 5 admits layers 0 and 2. A layer outside 0 to 31 has no bit and is skipped.
        if ((Physics::LayerBit(layer) & layerMask) == 0) return;
        btVector3 otherMin, otherMax;
        other.getCollisionShape()->getAabb(other.getWorldTransform(), otherMin, otherMax);
        // The cheap bounds test spares the exact contact test for distant objects.
        if (TestAabbAgainstAabb2(queryMin, queryMax, otherMin, otherMax)) world_.contactPairTest(&query, &other, callback);
    };
    // A collider on its own is in the world, or waits with a current pose for the step to put it there.
    for (Collider* c : colliders_)
        if (ColliderProxy& p = *c->proxy_; p.inWorld || (p.broadphaseStale && !p.body)) test(p.object, p.layer);
    // A body is tested as a whole under its own object's layer, and the callback finds the part
    // that was touched.
    for (Rigidbody* b : bodies_)
        if (b->proxy_->inWorld) test(*b->proxy_->body, b->proxy_->settings.layer);
    // Standalone colliders were tested before bodies, so the hits must be sorted to restore
    // creation order.
    std::sort(results.begin(), results.end(),
              [](Collider* a, Collider* b) { return a->creationIndex() < b->creationIndex(); });
}

} // namespace Engine
