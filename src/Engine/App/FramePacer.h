#pragma once
#include <chrono>

namespace Engine {

// Holds a window's frame loop to at most `hz` frames a second. Where vertical sync holds, each
// frame already takes that long and nothing waits; where it does not (a virtual display, a driver
// that ignores the swap interval) the loop would spin at hundreds of frames and burn a core.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit FramePacer(double hz) { SetRate(hz); }
    void SetRate(double hz) { period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (hz > 0 ? hz : 60.0))); }
    // Call once a frame, after presenting it: sleeps off what is left of the frame's period.
    void Wait();

private:
    Clock::duration period_{};
    Clock::time_point next_{};
};

} // namespace Engine
