/*
 * Turns a wheel by comparing the car's position in its coordinate system with the one stored on
 * the previous update. SplineCar::Start hands the wheel its car and radius; without a car that has
 * a coordinate component, Update does nothing.
 */
#include "Characters/CarWheel.h"

#include "Characters/SplineCar.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Korvane::Characters {

void CarWheel::SetCar(SplineCar* car) { car_ = car; }

// A step of length 0.7 in 0.02 s is a speed of 35, which over a radius of 0.35 gives 100 degrees.
// With dt at 0.01 the divisor stays 0.02, so the result is the same.
float CarWheel::SpinDegrees(const MathUtils::Vector3d& step, double dt, float radius) {
    const MathUtils::Vector3d v = step / std::max(0.02, dt);
    return static_cast<float>(v.Magnitude() / radius);
}

void CarWheel::Update() {
    SplineCar* car = car_.get();
    if (!car) return;
    const CoordinatesAnchor::CoordsTr* coords = car->CoordsGoComponent();
    if (!coords) return;
    const MathUtils::Vector3d pos = coords->PosInCoords();
    // A wheel without a positive radius or axis would spin by an infinite or undefined angle.
    if (radius_ > 0.0f && glm::dot(rotationAxis, rotationAxis) > 0.0f) {
        const float a = SpinDegrees(pos - lastPos, Engine::Time::deltaTime(), radius_);
        // The spin is multiplied on the right, so it adds to the present rotation about the
        // wheel's own axis.
        transform().SetLocalRotation(transform().localRotation() *
                                     glm::angleAxis(glm::radians(a), glm::normalize(rotationAxis)));
    }
    // Stored even when the spin was skipped; otherwise a radius or axis set later would turn the
    // wheel by all the distance covered until then.
    lastPos = pos;
}

} // namespace Korvane::Characters
