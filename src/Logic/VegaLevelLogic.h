#pragma once
#include "Engine/Core/Ref.h"
#include "LevelModules/TrackMeshCreator.h"
#include "LevelModules/TrackSegmentCreator.h"
#include "Logic/MusicalLevelLogic.h"

#include <array>

namespace Korvane::Logic {

// The Vega theme: a free track built from the envelope smoothed 400 times, eight strips of segments
// (centre road, four rails, two wings and the far floor), each with its own mesh creator.
class VegaLevelLogic : public MusicalLevelLogic {
public:
    static constexpr int kSmoothIterations = 400;
    static constexpr int kContentCallsPerFrame = 2;

    // Editor values: segment creators and their mesh creators, in set-up order.
    Engine::Ref<LevelModules::TrackSegmentCreator> trackSegmentCreatorCenter, trackSegmentCreatorLine0,
        trackSegmentCreatorLine1, trackSegmentCreatorLine2, trackSegmentCreatorLine3, trackSegmentCreatorB0,
        trackSegmentCreatorB1, trackSegmentCreatorBackground;
    Engine::Ref<LevelModules::TrackMeshCreator> trackMeshCreatorCenter, trackMeshCreatorLine0, trackMeshCreatorLine1,
        trackMeshCreatorLine2, trackMeshCreatorLine3, trackMeshCreatorB0, trackMeshCreatorB1,
        trackMeshCreatorBackground;

    void Init() override;
    void Update() override;
    // Smooths and scales the envelope and builds the spline; false (back to the menu) when the
    // track is too short to build.
    bool GeneratePoints();

private:
    using Strip = std::pair<LevelModules::TrackSegmentCreator*, LevelModules::TrackMeshCreator*>;
    std::array<Strip, 8> Strips() const;
};

} // namespace Korvane::Logic
