#pragma once
#include "Characters/SplineRacer.h"
#include "Characters/SteeringTape.h"
#include "StateMachines/StateMachine.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Korvane::Characters {

// The component on every car template. Its state machine rides the spline; on top of that ride
// the body (modelContainer) slides towards the steering's target offset and tilts into the slide,
// and the music's loudness goes to the body's displace effect.
class SplineCar : public SplineRacer {
public:
    SplineCar();

    // Set by the template or scene that builds it.
    std::string Codename;
    float rotationCoeff = 1.0f;            // scale of the body tilt
    glm::vec3 rotationVector{0, 1, 0};     // tilt axis as Euler-angle weights
    float localRotationSpeed = 8.0f;       // follow-up rate of the tilt, per second
    bool useLocalPosToRotation = false;    // tilt from the sideways position, not the velocity
    float wheelRadius = 0.35f;

    StateMachines::StateMachine& CarStateMachine() { return *_carStateMachine; }
    float TargetSlideOffset() const { return targetSlideOffset; }

    // Clamped to [slideMin, slideMax]; a value that is not a number is ignored.
    void SetSlideOffset(float offset) override;

    // A recorder or a replay of the steering; none for a plain race.
    void SetSteeringTap(std::unique_ptr<ISteeringTap> tap) { steeringTap_ = std::move(tap); }
    ISteeringTap* SteeringTap() const { return steeringTap_.get(); }

    void Start() override;
    void Update() override;

private:
    void Slide(float dt);
    void Tilt(float dt);
    void HandOverSpectrum();

    std::unique_ptr<StateMachines::StateMachine> _carStateMachine;
    std::unique_ptr<ISteeringTap> steeringTap_;
    float targetSlideOffset = 0;
    glm::vec3 currLocalVel{0.0f};
    glm::vec3 contStartLocalOffset{0.0f};
    float targLocalVel_x = 0;
};

} // namespace Korvane::Characters
