#pragma once
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Fireworks theme: a free track whose five strips (left, centre road, right, two bulb lines) are
// laid along the coarse points; the bulb lines are made after the content each frame.
class FireworksLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{
        .smoothingPasses = 400, .arrays = SplineArrays::Coarse, .contentCallsPerFrame = 2};

    // Scene values: segment creators in set-up order; each one's mesh creator sits below it.
    Engine::Ref<LevelModules::TrackSegmentCreator> trackSegmentCreatorLeft, trackSegmentCreatorCenter,
        trackSegmentCreatorRight, trackSegmentCreatorL0, trackSegmentCreatorL1;

    const char* ThemeName() const override { return "Fireworks"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;

protected:
    std::vector<FrameStep> FrameSteps() const override;
};

} // namespace Korvane::Logic
