#pragma once
#include <cstdint>

namespace Engine {

// Frame timing as the game sees it. The runtime advances it once per frame.
class Time {
public:
    static double deltaTime() { return deltaTime_; }
    static double unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static double timeScale() { return timeScale_; }
    static void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static double fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(double step) { fixedDeltaTime_ = step; }
    static std::int64_t frameCount() { return frameCount_; }

    // Called by the runtime at the start of each frame with the frame's real duration.
    static void BeginFrame(double unscaledDt);
    static void Reset();

private:
    static inline double deltaTime_ = 0;
    static inline double unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double timeScale_ = 1;
    static inline double fixedDeltaTime_ = 0.02;
    static inline std::int64_t frameCount_ = 0;
};

} // namespace Engine
