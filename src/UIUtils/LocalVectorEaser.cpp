/*
 * Eases from whatever Current returns towards a target that holds until another call changes it.
 */
#include "UIUtils/LocalVectorEaser.h"

#include "Engine/Core/Time.h"

#include <algorithm>

// Starting from the present value keeps Update from moving the object before a target is chosen.
void LocalVectorEaser::Awake() { target_ = Current(); }

void LocalVectorEaser::OnEnable() {
    if (toMinNowOnEnable) ToMinNow();
    if (toMaxOnEnable) ToMax();
}

void LocalVectorEaser::ToMinNow() {
    target_ = min;
    Apply(min);
}

void LocalVectorEaser::ToMaxNow() {
    target_ = max;
    Apply(max);
}

void LocalVectorEaser::Update() {
    const float f = std::clamp(lerpSpeed * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
    const glm::vec3 v = Current();
    Apply(v + (target_ - v) * f);
}
