#pragma once
#include "Logic/CenterLinesLevelLogic.h"

namespace Korvane::Logic {

// The Legacy_2 theme: a road and four lines under arks, with polyhedra orbiting the track.
class Legacy_2LevelLogic : public CenterLinesLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 300, .contentCallsPerFrame = 4};

    const char* ThemeName() const override { return "Legacy_2"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
};

} // namespace Korvane::Logic
