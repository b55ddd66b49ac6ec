/*
 * Drives the car on without reading the spline's points. The constructor measures the last step,
 * and each update turns the car by the interpolated bitangents and normals, then moves it by that
 * step's length along its new forward direction.
 */
#include "Characters/CarOutro.h"

#include "Characters/CarLife.h"
#include "Characters/CarPose.h"
#include "Characters/SplineCar.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Transform.h"
#include "LevelModules/ISplineBuilder.h"
#include "SoundUtils/AudioPlayer.h"
#include "Splines/SplineUtils.h"

namespace Korvane::Characters {

using MathUtils::Vector3d;

CarOutro::CarOutro(SplineCar& car, const Vector3d& lastPos) : CarState(car) {
    if (const CoordinatesAnchor::CoordsTr* coords = car.CoordsGoComponent()) delta_ = coords->PosInCoords() - lastPos;
}

void CarOutro::UpdateState() {
    const std::optional<Ride> ride = CurrentRide();
    // Interpolation needs at least two entries in both lists; with fewer the car neither turns nor
    // moves this frame.
    if (!ride || ride->spline.Bitangents().size() < 2 || ride->spline.Normals().size() < 2) return;
    const double t = CarLife::TrackParameter(ride->player.Time_pcm(), ride->player.Frequency(), ride->lengthPcm);
    const glm::vec3 forward(Splines::SplineUtils::GetCubicSmooth(ride->spline.Bitangents(), t));
    const glm::vec3 up(Splines::SplineUtils::GetCubicSmooth(ride->spline.Normals(), t));
    Engine::Transform& tr = CarCharacter().transform();
    CarPose::Look(tr, forward, up);
    // Look must come first, since forward() is read from the new rotation. Only the length of
    // delta_ counts: a last step of (3, 0, 4) moves the car 5 units along forward.
    ride->coords.SetPosInCoords(ride->coords.PosInCoords() + Vector3d(tr.forward()) * delta_.Magnitude());
}

} // namespace Korvane::Characters
