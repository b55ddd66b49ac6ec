#pragma once
#include "Logic/CenterLinesLevelLogic.h"

namespace Korvane::Logic {

// The Reborn theme: a dark road with molten edges through tunnels of ribs that rebuild with the music.
class RebornLevelLogic : public CenterLinesLevelLogic {
public:
    static constexpr LevelTrackValues kTrack{.smoothingPasses = 300, .contentCallsPerFrame = 4};

    const char* ThemeName() const override { return "Reborn"; }
    const LevelTrackValues& TrackValues() const override { return kTrack; }
};

} // namespace Korvane::Logic
