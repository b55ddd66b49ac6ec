#pragma once
#include "Engine/Core/Event.h"
#include "LevelModules/OffsettedSplineBuilder.h"
#include "Logic/ThemedLevelLogic.h"
#include "MathUtils/Vector3d.h"

namespace Korvane::LevelModules {
class TrackSegment;
}

namespace Korvane::Logic {

// The Colorful theme: its own offset builder on an envelope smoothed 5 times, five strips (left,
// centre, right and two lines) whose mesh creators sit below them, and the particle streams of
// every centre segment stretched along it.
class Colorful_LevelLogic : public ThemedLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 5, .builder = SplineKind::Offset, .contentCallsPerFrame = 2};

    // Set by the level scene: its offset builder and its strips.
    Engine::Ref<LevelModules::OffsettedSplineBuilder> trackPointsCreator;
    Engine::Ref<LevelModules::TrackSegmentCreator> segLeft, segCenter, segRight, segL0, segL1;

    const char* ThemeName() const override { return "Colorful"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
    std::vector<StripSlot> StripSlots() override;

    // The kit's set-up, then the centre segments' particle streams follow each new segment.
    void Init() override;
    void OnDestroy() override;
    // Turns every particle system on the segment or below it along (end - start) and stretches its
    // emitter to that length.
    static void OnSegmentCreated(LevelModules::TrackSegment& segment, const MathUtils::Vector3d& start,
                                 const MathUtils::Vector3d& end);

protected:
    // Left, right, centre, L0, L1, then the content.
    std::vector<FrameStep> FrameSteps() const override;
    LevelModules::ISplineBuilder* PointsBuilder() const override { return trackPointsCreator.get(); }

private:
    Engine::Event<LevelModules::TrackSegment&, const MathUtils::Vector3d&, const MathUtils::Vector3d&>::Token
        segmentSubscription_ = 0;
};

} // namespace Korvane::Logic
