/*
 * Samples a clip's curves at one time and poses the bound objects. Values are first gathered in
 * one Pose per object, so curves for single axes combine, and reach the transforms only after all
 * bindings are read.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

// Walks down one child per path part. Empty parts are skipped, so an empty path gives the root
// itself.
Transform* FindPath(Transform& root, const std::string& path) {
    Transform* t = &root;
    std::istringstream parts(path);
    for (std::string name; t && std::getline(parts, name, '/');)
        if (!name.empty()) t = t->Find(name);
    return t;
}

// The values a sample gathers for one object before it is posed in one go.
struct Pose {
    glm::vec3 position;
    glm::vec3 euler{0};
    glm::vec3 scale;
    bool rotated = false;
};

} // namespace

void AnimationClip::SampleAnimation(Transform& root, float time) const {
    std::vector<std::pair<Transform*, Pose>> poses;
    for (const AnimationBinding& b : bindings) {
        Transform* t = FindPath(root, b.path);
        if (!t) continue;
        auto it = std::find_if(poses.begin(), poses.end(), [t](const auto& p) { return p.first == t; });
        // Position and scale start from the current values, so axes without a curve keep them.
        if (it == poses.end()) it = poses.insert(poses.end(), {t, Pose{t->localPosition(), glm::vec3(0), t->localScale()}});
        Pose& pose = it->second;
        const float v = b.curve.Evaluate(time);
        // Relies on the enum's order of X, Y, Z within position, Euler and scale: LocalEulerY is
        // 4, giving axis 1 and group 1.
        const int axis = static_cast<int>(b.property) % 3;
        switch (static_cast<int>(b.property) / 3) {
        case 0: pose.position[axis] = v; break;
        case 1: pose.euler[axis] = v; pose.rotated = true; break;
        default: pose.scale[axis] = v; break;
        }
    }
    for (auto& [t, pose] : poses) {
        t->SetLocalPosition(pose.position);
        t->SetLocalScale(pose.scale);
        if (pose.rotated) t->SetLocalRotation(Rotation::Euler(pose.euler));
    }
}

} // namespace Engine
