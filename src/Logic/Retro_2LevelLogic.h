#pragma once
#include "Logic/RetroLevelLogic.h"

namespace Korvane::Logic {

// The Retro_2 theme: Retro's five strips on an envelope smoothed only 5 times, so the road rides
// every swell of the music.
class Retro_2LevelLogic : public RetroLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 5, .builder = SplineKind::Offset, .contentCallsPerFrame = 2};

    const char* ThemeName() const override { return "Retro_2"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
};

} // namespace Korvane::Logic
