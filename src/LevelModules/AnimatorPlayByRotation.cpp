/*
 * Compares two directions, each taken into its own object's space, and shows the matching moment
 * of an animation state.
 */
#include "LevelModules/AnimatorPlayByRotation.h"

#include "Engine/Core/Transform.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace Korvane::LevelModules {

// Once, with the values the building code set.
void AnimatorPlayByRotation::Start() { stateHash_ = Engine::Animator::StringToHash(stateName); }

void AnimatorPlayByRotation::Update() {
    Engine::GameObject* c = container.get();
    Engine::GameObject* t = target.get();
    Engine::Animator* a = anim.get();
    if (!c || !t || !a) return;
    const float d = glm::dot(c->transform().InverseTransformDirection(cv), t->transform().InverseTransformDirection(targVec));
    // With unit vectors and coeff 0.5, d = -1 shows the start, 0 the middle and 1 the end.
    a->Play(stateHash_, 0, std::clamp(d * coeff + 0.5f, 0.0f, 1.0f));
}

} // namespace Korvane::LevelModules
