/*
 * Rebuilds this object's rotation on each update from the target's forward and a turned-over up;
 * if either reference is gone, the last rotation stays.
 */
#include "LevelModules/LocalRotationMirror.h"

#include "Engine/Math/Rotation.h"

#include <glm/glm.hpp>

namespace Korvane::LevelModules {

void LocalRotationMirror::Update() {
    Engine::GameObject* m = mirror.get();
    Engine::GameObject* t = target.get();
    if (!m || !t) return;
    // With a mirror right of (1, 0, 0), an up of (0, 1, 0) becomes (0, -1, 0), while (1, 0, 0)
    // stays as it is.
    const glm::vec3 up = -glm::reflect(t->transform().up(), m->transform().right());
    transform().SetRotation(Engine::Rotation::LookRotation(t->transform().forward(), up));
}

} // namespace Korvane::LevelModules
