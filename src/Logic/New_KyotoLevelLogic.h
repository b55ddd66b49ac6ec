#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The New_Kyoto theme: a free track smoothed 500 times, a road, two side strips and two lines.
class New_KyotoLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 500, .contentCallsPerFrame = 2};

    // Scene values: segment creators in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> segCenter, segLeft, segRight, segL0, segL1;

    const char* ThemeName() const override { return "New_Kyoto"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;
};

} // namespace Korvane::Logic
