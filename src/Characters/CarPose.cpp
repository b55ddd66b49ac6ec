/*
 * Builds a look rotation from the track's forward and up vectors; the zero test is exact, so a
 * very short vector still turns the transform.
 */
#include "Characters/CarPose.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

namespace Korvane::Characters {

void CarPose::Look(Engine::Transform& transform, const glm::vec3& forward, const glm::vec3& up) {
    if (forward == glm::vec3(0.0f) || up == glm::vec3(0.0f)) return;
    transform.SetRotation(Engine::Rotation::LookRotation(forward, up));
}

} // namespace Korvane::Characters
