/*
 * Moves its object towards a target each frame, keeping the velocity between frames for the damped
 * position. Without a target the object stays where it is.
 */
#include "UIUtils/TransformFollower.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/SmoothDamp.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace UIUtils {

void TransformFollower::Snap() {
    Engine::Transform* t = target.get();
    if (!t) return;
    transform().SetPositionAndRotation(t->position(), t->rotation());
    // Speed left from an earlier glide would push the object off the target on the next step.
    velocity_ = glm::vec3(0.0f);
}

void TransformFollower::LateUpdate() {
    Engine::Transform* t = target.get();
    if (!t) return;
    const float dt = static_cast<float>(Engine::Time::unscaledDeltaTime());
    const glm::vec3 position = Engine::SmoothDamp::Step(transform().position(), t->position(), velocity_, smoothTime, dt);
    const float f = std::clamp(rotationSpeed * dt, 0.0f, 1.0f);
    transform().SetPositionAndRotation(position, glm::slerp(transform().rotation(), t->rotation(), f));
}

} // namespace UIUtils
