/*
 * Passes velocity, force and torque calls on to the Bullet body held in the proxy, and enrols the
 * component with PhysicsWorld while it is enabled. Velocity changes and impulses act on that body
 * at once, whereas forces and torques add up in it until a step uses them. Calls that change the
 * motion wake the body afterwards, because Bullet does not move a sleeping one.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
using PhysicsDetail::FromBt;
using PhysicsDetail::ToBt;

Rigidbody::Rigidbody() : proxy_(std::make_unique<PhysicsDetail::BodyProxy>()) {}
// This also runs after OnDisable has unregistered the body, so Unregister must accept one that is
// not registered.
Rigidbody::~Rigidbody() { PhysicsWorld::Get().Unregister(*this); }

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

glm::vec3 Rigidbody::velocity() const { return FromBt(proxy_->body->getLinearVelocity()); }
glm::vec3 Rigidbody::angularVelocity() const { return FromBt(proxy_->body->getAngularVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& v) {
    proxy_->body->setLinearVelocity(ToBt(v));
    proxy_->body->activate(true);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    proxy_->body->setAngularVelocity(ToBt(w));
    proxy_->body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody& body = *proxy_->body;
    // The floor keeps the Impulse division finite for a zero or negative mass; with mass 2, an
    // impulse of 6 adds 3 to the velocity.
    const float m = mass > 0 ? mass : 1e-7f;
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: body.applyCentralForce(ToBt(force * m)); break;
    case ForceMode::Impulse: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force / m)); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + ToBt(force)); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody& body = *proxy_->body;
    // The body's inertia is set by the physics step; before that it turns as a small ball would.
    switch (mode) {
    case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration:
        // Multiplying by the world inertia cancels the inverse inertia Bullet applies when
        // integrating, so the argument acts as angular acceleration.
        body.applyTorque(body.getInvInertiaTensorWorld().inverse() * ToBt(torque));
        break;
    case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque)); break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(transform().rotation() * force, mode); }
void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

} // namespace Engine
