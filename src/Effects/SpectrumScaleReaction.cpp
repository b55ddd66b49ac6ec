/*
 * Eases the local scale towards the scale found at Start plus an offset proportional to loudness.
 * Awake must run first, since Start and Update use the transform it caches.
 */
#include "Effects/SpectrumScaleReaction.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "SoundUtils/SpectrumFlow.h"

#include <algorithm>

namespace Korvane::Effects {

void SpectrumScaleReaction::Awake() { tr = &transform(); }

void SpectrumScaleReaction::Start() { baseScale = tr->localScale(); }

void SpectrumScaleReaction::Update() {
    SoundUtils::SpectrumFlow* flow = _spectrumFlow.get();
    if (!flow) return;
    // Built from baseScale rather than the current scale, so the offset does not pile up from
    // frame to frame.
    targScale = baseScale + axis * flow->spectrum_sum * coeff;
    const float factor = std::clamp(smooth * float(Engine::Time::deltaTime()), 0.0f, 1.0f);
    const glm::vec3 current = tr->localScale();
    tr->SetLocalScale(current + (targScale - current) * factor);
}

} // namespace Korvane::Effects
