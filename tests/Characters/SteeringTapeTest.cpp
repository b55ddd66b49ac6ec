#include "Characters/SteeringTape.h"

#include <gtest/gtest.h>

#include <vector>

using Korvane::Characters::SteeringRecorder;
using Korvane::Characters::SteeringReplay;

namespace {

struct Frame {
    std::int32_t clock;
    float target; // what the controls asked for this frame
};

std::vector<float> Replayed(const std::vector<Korvane::PlayerInfo::SteeringChange>& changes, const std::vector<Frame>& frames) {
    SteeringReplay replay(changes);
    std::vector<float> out;
    for (const Frame& f : frames) {
        float target = 99; // whatever the live controls left there
        replay.OnSteer(f.clock, target);
        out.push_back(target);
    }
    return out;
}

} // namespace

// The clock stands before the music starts and while paused, and a smoothed clock may step back a
// sample: every frame of the replay still gets the target its recorded frame had.
TEST(SteeringTape, AReplayOnTheSameFramesGivesEveryFrameItsRecordedTarget) {
    const struct {
        const char* what;
        std::vector<Frame> frames;
    } cases[] = {
        {"a running clock", {{100, 0}, {835, 14}, {1570, 14}, {2305, 0}, {3040, -14}, {3775, -14}}},
        {"taps while the clock stands at the start",
         {{0, 0}, {0, 14}, {0, 14}, {0, 0}, {0, -14}, {0, 0}, {735, 0}, {1470, 14}}},
        {"a pause mid-race", {{5000, 0}, {5735, 14}, {5735, 0}, {5735, 14}, {5735, 14}, {6470, -14}}},
        {"a clock stepping back", {{5000, 0}, {5735, 14}, {5734, 0}, {6470, -14}, {6469, 14}}},
        {"tilt on every frame", {{10, 0.25f}, {20, -3.5f}, {30, 13.999f}, {40, 0.1f}, {50, 0.1f}, {60, 0}}},
    };
    for (const auto& c : cases) {
        SteeringRecorder recorder;
        std::vector<float> used;
        for (const Frame& f : c.frames) {
            float target = f.target;
            recorder.OnSteer(f.clock, target);
            EXPECT_EQ(target, f.target) << c.what; // recording never changes the steering
            used.push_back(target);
        }
        EXPECT_EQ(Replayed(recorder.Changes(), c.frames), used) << c.what;
    }
}

TEST(SteeringTape, OnlyChangesAreKept) {
    SteeringRecorder recorder;
    for (int i = 0; i < 100; ++i) {
        float target = i < 50 ? 0.0f : 14.0f;
        recorder.OnSteer(i * 735, target);
    }
    ASSERT_EQ(recorder.Changes().size(), 1u);
    EXPECT_EQ(recorder.Changes()[0].clock, 50u * 735u);
    EXPECT_EQ(recorder.Changes()[0].offset, 14.0f);
}

// A race whose frames fall elsewhere (a ghost in a window at another frame rate): each change lands
// on the first frame at or past its moment, and the last one due wins.
TEST(SteeringTape, AReplayOnOtherFramesTakesEachChangeAtItsMoment) {
    const std::vector<Korvane::PlayerInfo::SteeringChange> changes = {
        {1000, 0, 14.0f}, {1500, 0, 0.0f}, {1600, 0, -14.0f}, {4000, 0, 0.0f}};
    const std::vector<Frame> frames = {{0, 0}, {999, 0}, {1200, 0}, {1700, 0}, {3999, 0}, {4100, 0}};
    EXPECT_EQ(Replayed(changes, frames), (std::vector<float>{0, 0, 14, -14, -14, 0}));
}
