#include "MathUtils/ReversalLimiter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A value flipping 30 times a second comes out turning at most three times in any second; a slow
// one passes unchanged.
TEST(ReversalLimiter, AFastFlickerTurnsAtMostThreeTimesASecond) {
    MathUtils::ReversalLimiter limiter;
    int turns = 0, direction = 0;
    float last = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const double t = frame / 60.0;
        const float flicker = (frame / 2) % 2 ? 1.0f : 0.0f;
        const float out = limiter.Step(flicker, t);
        const int d = out > last ? 1 : out < last ? -1 : 0;
        if (d != 0 && direction != 0 && d != direction) ++turns;
        if (d != 0) direction = d;
        last = out;
    }
    EXPECT_LE(turns, 30); // ten seconds
    EXPECT_GE(turns, 20); // still alive, not frozen
}

TEST(ReversalLimiter, ASlowSwellPassesUnchanged) {
    MathUtils::ReversalLimiter limiter;
    for (int frame = 0; frame < 240; ++frame) {
        const double t = frame / 60.0;
        const float swell = static_cast<float>(std::sin(t * 2.0)); // a turn every ~1.6 s
        EXPECT_FLOAT_EQ(limiter.Step(swell, t), swell) << frame;
    }
}

} // namespace
