/*
 * Turns the public overlap calls into temporary Bullet shapes and poses, then hands them to
 * PhysicsWorld::Overlap, which fills the result list. The overloads that return a vector forward
 * to those that fill one. Gravity calls pass straight through to the world.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
using PhysicsDetail::kMinExtent;
using PhysicsDetail::ToBt;

namespace {
// The shortest turn of +y onto the unit vector d (Bullet's capsule lies along y).
btQuaternion TurnYOnto(const glm::vec3& d) {
    const glm::vec3 y(0.0f, 1.0f, 0.0f);
    const float c = glm::dot(y, d);
    // Near -y the cross product vanishes and 1 + c approaches 0, leaving nothing to normalize.
    if (c < -0.999999f) return {1.0f, 0.0f, 0.0f, 0.0f}; // half a turn about x
    const glm::vec3 axis = glm::cross(y, d);
    // Cross product and 1 + c form an unnormalized quaternion for the turn. For d = +x this is (0,
    // 0, -1, 1), which normalizes to a quarter turn about -z.
    btQuaternion q(axis.x, axis.y, axis.z, 1.0f + c);
    return q.normalized();
}
} // namespace

void Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                             std::vector<Collider*>& results, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    const glm::vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    // Bullet's capsule height is the distance between the cap centres, so the length goes in
    // without the radius.
    btCapsuleShape shape(std::max(radius, kMinExtent), length);
    // Coinciding points have no direction; +y stands in and avoids a division by zero, and the
    // capsule acts as a sphere.
    btTransform pose(TurnYOnto(length > 0 ? axis / length : glm::vec3(0.0f, 1.0f, 0.0f)), ToBt((point0 + point1) * 0.5f));
    PhysicsWorld::Get().Overlap(shape, pose, results, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapCapsule(point0, point1, radius, results, layerMask, triggers);
    return results;
}

void Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                         std::vector<Collider*>& results, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Negative extents count by their size, and flat ones are thickened to kMinExtent.
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(kMinExtent));
    btBoxShape shape(ToBt(half));
    shape.setMargin(PhysicsDetail::BoxMargin(half));
    btTransform pose(ToBt(glm::normalize(orientation)), ToBt(center));
    PhysicsWorld::Get().Overlap(shape, pose, results, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapBox(center, halfExtents, orientation, results, layerMask, triggers);
    return results;
}

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }

} // namespace Engine
