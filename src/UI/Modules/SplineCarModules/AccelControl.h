#pragma once
#include "UI/Modules/SplineCarModules/SlideControl.h"

namespace Korvane::UI::Modules::SplineCarModules {

// Tilt steering: the device's sideways acceleration sets the target directly; the car's body
// smooths the motion. With the defaults a quarter of gravity reaches the edge of the track.
class AccelControl : public SlideControl {
public:
    // Set by the template or scene that builds it.
    float sens = 4.0f;

    // One frame with the acceleration's x axis, in units of gravity.
    void ApplyAcceleration(float x);

    // A tilting player does not touch the screen: it must not go to sleep.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Korvane::UI::Modules::SplineCarModules
