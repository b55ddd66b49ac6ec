#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MathUtils/Vector3d.h"

#include <glm/vec3.hpp>

namespace Korvane::Characters {

class SplineCar;

// Spins a wheel by the distance its car covered since the previous frame.
class CarWheel : public Engine::Component {
public:
    // Set by the template or scene that builds it: the spin axis in the wheel's local space.
    glm::vec3 rotationAxis{1, 0, 0};

    SplineCar* Car() const { return car_.get(); }
    void SetCar(SplineCar* car);
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    // The spin of one frame, in degrees: speed (frame time floored at 0.02 s) over the radius.
    static float SpinDegrees(const MathUtils::Vector3d& step, double dt, float radius);

    void Update() override;

private:
    Engine::Ref<SplineCar> car_;
    float radius_ = 1.0f;
    MathUtils::Vector3d lastPos;
};

} // namespace Korvane::Characters
