#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Retro theme: five strips (left, centre, right and two lines), each with its own named mesh
// creator, on an envelope smoothed 300 times.
class RetroLevelLogic : public ThemedLevelLogic {
public:
    // The offset track keeps near x = 0, over the ground tiles laid there.
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 300, .builder = SplineKind::Offset, .contentCallsPerFrame = 2};

    // Scene values: the strips' mesh and segment creators, in set-up order.
    Engine::Ref<LevelModules::TrackMeshCreator> trackMeshCreatorLeft, trackMeshCreatorCenter, trackMeshCreatorRight,
        trackMeshCreatorLine0, trackMeshCreatorLine1;
    Engine::Ref<LevelModules::TrackSegmentCreator> trackSegmentCreatorLeft, trackSegmentCreatorCenter,
        trackSegmentCreatorRight, trackSegmentCreatorLine0, trackSegmentCreatorLine1;

    const char* ThemeName() const override { return "Retro"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;
};

} // namespace Korvane::Logic
