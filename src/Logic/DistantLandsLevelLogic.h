#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The DistantLands theme: a free track smoothed 200 times over the desert, five strips (left
// shoulder, centre road, right shoulder and two guide lines) whose mesh creators sit below them.
class DistantLandsLevelLogic : public ThemedLevelLogic {
public:
    // The ground strip lies along the world's z axis at height 0: the track barely drifts sideways
    // and climbs gently, so it stays over the dunes.
    static constexpr LevelTrackValues kTrack{
        .smoothingPasses = 200, .contentCallsPerFrame = 2, .stepScale = {.x = 0.1, .y = 0.25, .z = 1}};

    // Scene values: segment creators in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> segLeft, segCenter, segRight, segL0, segL1;

    const char* ThemeName() const override { return "DistantLands"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;
};

} // namespace Korvane::Logic
