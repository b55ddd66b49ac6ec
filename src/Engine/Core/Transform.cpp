/*
 * Turns local position, rotation and scale into world values and back, through the chain of
 * parents. Setters store a local value and mark the subtree dirty; localToWorldMatrix rebuilds the
 * cached matrix on the next read. World setters convert to local space first, and SetParent leaves
 * the list changes to World::Reparent.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

// A dirty transform always has dirty descendants, so marking can stop at the first dirty one.
void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (auto* c : children_) c->MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Read right to left: a point is scaled, then rotated, then moved. With scale 2 and
        // position (1,0,0), the local point (3,0,0) lands at (7,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        // Asking the parent first also cleans the ancestors, so a clean transform never sits below
        // a dirty one.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat r) {
    localRotation_ = r;
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    MarkDirty();
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(glm::vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
    SetPosition(p);
    SetRotation(r);
}

Transform* Transform::Find(const std::string& childName) const {
    for (auto* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Leaves the object in no parent's list and no root list; the caller must add it to one or be
// destroying it.
void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return; // would make a cycle
    // The world pose must be read before Reparent, while the old parent chain still applies.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    World::Get().Reparent(gameObject(), parent);
    if (worldPositionStays) {
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
        localScale_ = worldScale / parentScale;
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    MarkDirtyForced();
}

void Transform::MarkDirtyForced() {
    // Clearing the flag first defeats the early return in MarkDirty, so the walk reaches the
    // children even if this transform was already dirty.
    dirty_ = false;
    MarkDirty();
}

} // namespace Engine
