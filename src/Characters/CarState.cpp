/*
 * Collects what a riding state needs in one check, so CarLife and CarOutro can use the returned
 * references without testing each pointer again.
 */
#include "Characters/CarState.h"

#include "Characters/SplineCar.h"
#include "SoundUtils/AudioPlayer.h"

namespace Korvane::Characters {

std::optional<CarState::Ride> CarState::CurrentRide() const {
    const SoundUtils::AudioPlayer* player = car_->audioPlayer.get();
    const LevelModules::ISplineBuilder* spline = car_->SplineBuilder();
    CoordinatesAnchor::CoordsTr* coords = car_->CoordsGoComponent();
    if (!player || !spline || !coords) return std::nullopt;
    const double length = player->Length_pcm();
    // The negated form refuses a NaN length as well as a zero or negative one.
    if (!(length > 0)) return std::nullopt;
    return Ride{*player, *spline, *coords, length};
}

} // namespace Korvane::Characters
