#pragma once
#include "Characters/CarState.h"
#include "MathUtils/Vector3d.h"

namespace Korvane::Characters {

// Leaves the spline and drives straight on by the car's last step each frame, still turning with
// the track's frame at the (unsmoothed) play position.
class CarOutro : public CarState {
public:
    // `lastPos`: the car's position in the coordinate system one frame earlier.
    CarOutro(SplineCar& car, const MathUtils::Vector3d& lastPos);

    const MathUtils::Vector3d& Delta() const { return delta_; }
    void UpdateState() override;

private:
    MathUtils::Vector3d delta_;
};

} // namespace Korvane::Characters
