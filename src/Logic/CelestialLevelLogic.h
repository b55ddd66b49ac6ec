#pragma once
#include "Logic/CenterLinesLevelLogic.h"

namespace Korvane::Logic {

// The Celestial theme: a thin gold road and four fine lines through tunnels of rings.
class CelestialLevelLogic : public CenterLinesLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 300, .contentCallsPerFrame = 4};

    const char* ThemeName() const override { return "Celestial"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
};

} // namespace Korvane::Logic
