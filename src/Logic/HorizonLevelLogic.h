#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Horizon theme: a free track with a wide centre road, the far back strip near the horizon (laid
// along the coarse points) and four lines, each with its own named mesh creator.
class HorizonLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 400, .contentCallsPerFrame = 2};

    // Scene values: segment creators and their mesh creators, in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> segmentCreatorCenter, segmentCreatorBack, segmentCreatorLine0,
        segmentCreatorLine1, segmentCreatorLine2, segmentCreatorLine3;
    Engine::Ref<LevelModules::TrackMeshCreator> meshCreatorCenter, meshCreatorBack, meshCreatorLine0, meshCreatorLine1,
        meshCreatorLine2, meshCreatorLine3;

    const char* ThemeName() const override { return "Horizon"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;
};

} // namespace Korvane::Logic
