#pragma once
#include "SoundUtils/LevelTrackAnalysis.h"

#include <stdexcept>
#include <string>

namespace Korvane::LevelModules {

// A music track too short to build a raceable track from; the message is fit to show the player.
class TrackTooShortError : public std::runtime_error {
public:
    // `minValues`: the envelope values (32 a second of music) the shortest buildable track has.
    TrackTooShortError(int points, int minValues)
        : std::runtime_error(PlayerMessage(minValues)), points_(points), minValues_(minValues) {}

    // What the player reads, in seconds of music rather than in the builder's points.
    static std::string PlayerMessage(int minValues) {
        constexpr int perSecond = SoundUtils::LevelTrackAnalysis::kSamplesPerSec;
        const int seconds = (minValues + perSecond - 1) / perSecond;
        return "This track is too short to race: at least " + std::to_string(seconds) +
               (seconds == 1 ? " second is needed" : " seconds are needed");
    }

    int points() const { return points_; }
    int minValues() const { return minValues_; }

private:
    int points_;
    int minValues_;
};

} // namespace Korvane::LevelModules
