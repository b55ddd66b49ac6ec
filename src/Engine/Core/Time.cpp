/*
 * Adds each frame's duration to two clocks, one of them scaled: at scale 0.5, a 0.02 s frame moves
 * time_ by 0.01.
 */
#include "Engine/Core/Time.h"

namespace Engine {

void Time::BeginFrame(double unscaledDt) {
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02;
    frameCount_ = 0;
}

} // namespace Engine
