/*
 * Places the car on the spline each frame at the parameter that the smoothed play position gives,
 * then turns it to the track's frame at that same parameter. A frame without a complete ride
 * leaves position, rotation and t_ as they were.
 */
#include "Characters/CarLife.h"

#include "Characters/CarPose.h"
#include "Characters/SplineCar.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "LevelModules/ISplineBuilder.h"
#include "SoundUtils/AudioPlayer.h"

#include <algorithm>

namespace Korvane::Characters {

double CarLife::TrackParameter(double positionPcm, double frequency, double lengthPcm) {
    return std::max(positionPcm, frequency * 0.3) / lengthPcm;
}

void CarLife::UpdateState() {
    const std::optional<Ride> ride = CurrentRide();
    if (!ride) return;
    t_ = TrackParameter(ride->player.Time_pcm_smooth(), ride->player.Frequency(), ride->lengthPcm);
    ride->coords.SetPosInCoords(ride->spline.GetPoint(t_));
    CarPose::Look(CarCharacter().transform(), glm::vec3(ride->spline.GetBitangent(t_, 0.00001)),
                  glm::vec3(ride->spline.GetNormal(t_, 0.00001)));
}

} // namespace Korvane::Characters
