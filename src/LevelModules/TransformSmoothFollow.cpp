/*
 * Covers a share of the remaining gap each frame, so the approach slows as it closes.
 */
#include "LevelModules/TransformSmoothFollow.h"

#include "Engine/Core/Time.h"

#include <algorithm>

namespace Korvane::LevelModules {

void TransformSmoothFollow::SetTargetFromList(int i) {
    if (i >= 0 && std::size_t(i) < targets.size()) target = targets[std::size_t(i)];
}

void TransformSmoothFollow::Update() {
    Engine::GameObject* followed = target.get();
    if (!followed) return;
    // Capped at 1, so a long frame lands on the target instead of overshooting it.
    const float factor = std::clamp(lerpSpeed * float(Engine::Time::deltaTime()), 0.0f, 1.0f);
    const glm::vec3 from = transform().position();
    transform().SetPosition(from + (followed->transform().position() - from) * factor);
}

} // namespace Korvane::LevelModules
