#pragma once
#include "Engine/Services/Localization.h"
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
    static Engine::Phrase PlayerPhrase(int minValues) {
        constexpr int perSecond = SoundUtils::LevelTrackAnalysis::kSamplesPerSec;
        const int seconds = (minValues + perSecond - 1) / perSecond;
        return {"track.too_short", {std::to_string(seconds)}, seconds};
    }
    static std::string PlayerMessage(int minValues) { return Engine::Localization::FallbackText(PlayerPhrase(minValues)); }

    int points() const { return points_; }
    int minValues() const { return minValues_; }

private:
    int points_;
    int minValues_;
};

} // namespace Korvane::LevelModules
