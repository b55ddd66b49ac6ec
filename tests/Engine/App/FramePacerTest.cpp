#include "Engine/App/FramePacer.h"

#include <gtest/gtest.h>

// A loop with nothing to do cannot outrun the cap.
TEST(FramePacer, HoldsAnIdleLoopToTheRate) {
    using Clock = Engine::FramePacer::Clock;
    Engine::FramePacer pacer(100);
    auto start = Clock::now();
    for (int i = 0; i < 21; ++i) pacer.Wait(); // the first call starts the first period
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200));
}
