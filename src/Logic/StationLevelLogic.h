#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Station theme: a road, two side rails and two decks below them along the offset track, which
// keeps to the depth axis the rooms are laid along.
class StationLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 400, .builder = SplineKind::Offset, .contentCallsPerFrame = 2};

    // Scene values: segment creators in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> segCenter, segL0, segL1, segD0, segD1;

    const char* ThemeName() const override { return "Station"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;
};

} // namespace Korvane::Logic
