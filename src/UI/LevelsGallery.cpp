/*
 * Moves the row a share of the remaining way to the current item's offset each frame, so it slows
 * down as it arrives.
 */
#include "UI/LevelsGallery.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <algorithm>

namespace Korvane::UI {

void LevelsGallery::Update() {
    Engine::Transform* row = container.get();
    if (!row) return;
    const glm::vec3 target(spacing * static_cast<float>(CurrentIndex()), 0, 0);
    // At lerpSpeed 5 a 0.02 s frame covers a tenth of the rest; the upper limit keeps a long frame
    // from overshooting.
    const float f = std::clamp(lerpSpeed * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
    row->SetLocalPosition(row->localPosition() + (target - row->localPosition()) * f);
}

} // namespace Korvane::UI
