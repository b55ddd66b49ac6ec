#pragma once
#include "CoordinatesAnchor/HardFollowCoords.h"
#include "LevelModules/Seeker.h"
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Seeker theme: a centre road and four lines along the offset track (the companion flies along
// the same builder), four content calls a frame, and the companion and the gradient follower placed
// in the level's coordinates.
class SeekerLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{
        .smoothingPasses = 400, .builder = SplineKind::Offset, .contentCallsPerFrame = 4};

    // Scene values.
    Engine::Ref<LevelModules::TrackSegmentCreator> segCenter, segL0, segL1, segL2, segL3;
    Engine::Ref<LevelModules::Seeker> seeker;
    Engine::Ref<HardFollowCoords> gradient;

    const char* ThemeName() const override { return "Seeker"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;

protected:
    // The companion and the follower are placed in the coordinates from the first frame on.
    void AfterBaseInit() override;
};

} // namespace Korvane::Logic
