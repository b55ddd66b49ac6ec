#pragma once
#include "Engine/Core/Ref.h"
#include "LevelModules/TetraGrid.h"
#include "LevelModules/Waveflow.h"
#include "Logic/ThemedLevelLogic.h"

namespace Korvane::Logic {

// The Legacy theme: five strips of segments on the coarse frames of an offset track (the spike
// terrain follows that builder's depth index), the terrain following the car and the spectrum arcs
// around the camera.
class LegacyLevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 400,
                                             .builder = SplineKind::Offset,
                                             .arrays = SplineArrays::Coarse,
                                             .contentCallsPerFrame = 2};

    // Scene values: segment creators in set-up order (their mesh creators below them), the terrain
    // and the arcs.
    Engine::Ref<LevelModules::TrackSegmentCreator> trackSegmentCreatorLeft, trackSegmentCreatorCenter,
        trackSegmentCreatorRight, trackSegmentCreatorL0, trackSegmentCreatorL1;
    Engine::Ref<LevelModules::TetraGrid> tetraGrid;
    Engine::Ref<LevelModules::Waveflow> waveflow;

    const char* ThemeName() const override { return "Legacy"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;

protected:
    // Left, centre, right, the terrain's observer, the content, L0, L1.
    std::vector<FrameStep> FrameSteps() const override;
    // The terrain and the arcs get the coordinates; the terrain reads the finished track.
    void AfterPointsGenerated() override;
    void ThemeFrameStep(float audioTime) override;
};

} // namespace Korvane::Logic
