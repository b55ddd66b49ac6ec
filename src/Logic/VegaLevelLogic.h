#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Vega theme: a free track, eight strips of segments (centre road, four rails, two wings and the
// far floor), each with its own named mesh creator.
class VegaLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 400, .contentCallsPerFrame = 2};

    // Scene values: segment creators and their mesh creators, in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> trackSegmentCreatorCenter, trackSegmentCreatorLine0,
        trackSegmentCreatorLine1, trackSegmentCreatorLine2, trackSegmentCreatorLine3, trackSegmentCreatorB0,
        trackSegmentCreatorB1, trackSegmentCreatorBackground;
    Engine::Ref<LevelModules::TrackMeshCreator> trackMeshCreatorCenter, trackMeshCreatorLine0, trackMeshCreatorLine1,
        trackMeshCreatorLine2, trackMeshCreatorLine3, trackMeshCreatorB0, trackMeshCreatorB1,
        trackMeshCreatorBackground;

    const char* ThemeName() const override { return "Vega"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;
};

} // namespace Korvane::Logic
