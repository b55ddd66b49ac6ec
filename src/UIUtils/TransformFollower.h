#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace UIUtils {

// Glides its object after a target: critically damped in position, eased in rotation, so a moved
// target gives a smooth camera flight, never a cut. Runs on unscaled time (a menu may pause time).
class TransformFollower : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    float smoothTime = 0.45f;   // seconds the position takes to settle, roughly
    float rotationSpeed = 4.0f; // follow rate of the rotation, per second

    // Jumps onto the target at once (the first frame of a scene).
    void Snap();
    void LateUpdate() override;

private:
    glm::vec3 velocity_{0.0f};
};

} // namespace UIUtils
