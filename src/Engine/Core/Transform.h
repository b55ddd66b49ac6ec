/*
 * Declares the hierarchy node that gives a scene object its place. Only local values are stored as
 * truth; the world matrix is a cache behind dirty_, while world rotation and scale are multiplied
 * up the parent chain at each call. GameObject and World are friends because they maintain the
 * links directly.
 */
#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Engine {

// Position, rotation and scale in a parent/child hierarchy. World values are derived on demand
// and cached until something above changes.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose through the re-parenting.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // Throws std::out_of_range when the index is not below childCount().
    Transform* GetChild(std::size_t i) const { return children_.at(i); }
    // Looks at direct children only and returns the first match, or nullptr.
    Transform* Find(const std::string& childName) const;
    // A transform counts as a child of itself, which lets SetParent refuse itself as parent.
    bool IsChildOf(const Transform& other) const;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat r);
    void SetLocalScale(glm::vec3 s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Multiplies scales axis by axis and ignores rotation between levels, so it is only
    // approximate under a rotated, unevenly scaled parent.
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat r);
    void SetPositionAndRotation(glm::vec3 p, glm::quat r);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1)); }
    // Directions turn with the rotation only; scale and position leave them alone.
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void MarkDirtyForced();
    void DetachFromParent();

    Transform* parent_ = nullptr;
    // Non-owning links; World holds the objects.
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 localToWorld_{1};
    // Starts true so that the first read builds the matrix. It is mutable, as is the matrix,
    // because const getters refresh the cache.
    mutable bool dirty_ = true;
};

} // namespace Engine
