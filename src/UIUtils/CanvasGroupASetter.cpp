/*
 * Moves a fade position each frame towards the end chosen by `state` and writes its shaped value
 * to the group's alpha. Update sets the target again from `state`, so a lasting change needs
 * SetState.
 */
#include "UIUtils/CanvasGroupASetter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>

namespace UIUtils {

void CanvasGroupASetter::Awake() {
    if (!group) group = GetComponent<Engine::CanvasGroup>();
}

void CanvasGroupASetter::OnEnable() {
    if (toMinNowOnEnable) ToMinNow();
}

// The fade position jumps too, so the next frame does not pull the alpha back.
void CanvasGroupASetter::SetNow(float value) {
    targ = value;
    curr = value;
    if (Engine::CanvasGroup* g = group.get()) g->alpha = Shape(curr);
}

void CanvasGroupASetter::ToMinNow() { SetNow(min); }

void CanvasGroupASetter::ToMaxNow() { SetNow(max); }

void CanvasGroupASetter::Update() {
    targ = state ? max : min;
    // Capped at 1 so a long frame cannot overshoot: speed 4 over 0.5 s gives 2, cut to 1.
    const float f = std::clamp(lerpSpeed * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
    curr += (targ - curr) * f;
    if (Engine::CanvasGroup* g = group.get()) g->alpha = Shape(curr);
}

} // namespace UIUtils
