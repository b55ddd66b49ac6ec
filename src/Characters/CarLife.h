#pragma once
#include "Characters/CarState.h"

namespace Korvane::Characters {

// Rides the spline in step with the music: the car stands at the fraction of the track's audio
// that has played (by the smoothed position) and looks along the track.
class CarLife : public CarState {
public:
    using CarState::CarState;

    // The spline parameter of a play position: never before the 0.3-second point, so the car waits
    // there until the music has played that far. lengthPcm must be positive.
    static double TrackParameter(double positionPcm, double frequency, double lengthPcm);

    double t() const { return t_; }
    void UpdateState() override;

private:
    double t_ = 0;
};

} // namespace Korvane::Characters
