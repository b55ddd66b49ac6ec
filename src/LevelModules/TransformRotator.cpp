/*
 * Multiplies each frame's small turn onto the right of the local rotation, so the axis is carried
 * round with the object.
 */
#include "LevelModules/TransformRotator.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

namespace Korvane::LevelModules {

void TransformRotator::Update() {
    const glm::vec3 degrees = axis * coeff * float(Engine::Time::deltaTime());
    transform().SetLocalRotation(transform().localRotation() * Engine::Rotation::Euler(degrees));
}

} // namespace Korvane::LevelModules
