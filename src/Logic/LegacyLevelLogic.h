#pragma once
#include "Engine/Core/Ref.h"
#include "LevelModules/TetraGrid.h"
#include "LevelModules/TrackSegmentCreator.h"
#include "LevelModules/Waveflow.h"
#include "Logic/MusicalLevelLogic.h"

#include <array>

namespace Korvane::Logic {

// The Legacy theme: a track from the envelope smoothed 400 times, five strips of segments on the
// coarse frames (their mesh creators below them), the spike terrain that follows the car and the
// spectrum arcs around the camera.
class LegacyLevelLogic : public MusicalLevelLogic {
public:
    static constexpr int kSmoothIterations = 400;
    static constexpr int kContentCallsPerFrame = 2;

    // Editor values.
    Engine::Ref<LevelModules::TrackSegmentCreator> trackSegmentCreatorLeft, trackSegmentCreatorCenter,
        trackSegmentCreatorRight, trackSegmentCreatorL0, trackSegmentCreatorL1;
    Engine::Ref<LevelModules::TetraGrid> tetraGrid;
    Engine::Ref<LevelModules::Waveflow> waveflow;

    void Init() override;
    void Update() override;
    // Smooths and scales the envelope and builds the spline; false (back to the menu) when the
    // track is too short to build.
    bool GeneratePoints() { return BuildTrack(kSmoothIterations); }

private:
    std::array<LevelModules::TrackSegmentCreator*, 5> Creators() const;
};

} // namespace Korvane::Logic
