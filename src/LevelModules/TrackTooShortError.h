#pragma once
#include <stdexcept>
#include <string>

namespace Korvane::LevelModules {

// A music track too short to build a raceable track from; the message is fit to show the player.
class TrackTooShortError : public std::runtime_error {
public:
    TrackTooShortError(int points, int minPoints)
        : std::runtime_error("This track is too short to race on (" + std::to_string(points) +
                             " track points, at least " + std::to_string(minPoints) + " needed)."),
          _points(points), _minPoints(minPoints) {}

    int points() const { return _points; }
    int minPoints() const { return _minPoints; }

private:
    int _points;
    int _minPoints;
};

} // namespace Korvane::LevelModules
