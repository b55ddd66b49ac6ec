#pragma once
#include "UI/Modules/SplineCarModules/SlideControl.h"

#include <string>

namespace Korvane::UI::Modules::SplineCarModules {

// Lane steps: each tap, or each new press of the horizontal axis, moves the target one lane step
// left or right within the car's range. With the defaults the lanes are -14, 0 and 14.
class TapsJoystickControl : public SlideControl {
public:
    // Set by the template or scene that builds it: the engine's input axis read each frame.
    std::string horizontalAxis = "Horizontal";

    // Bound to the on-screen tap controls.
    void MoveLeft();
    void MoveRight();
    // One frame of axis polling: a step when the axis's sign changes to -1 or 1, so holding a key
    // does not repeat and a press in the other direction while one is held steps at once.
    void PollAxis(float raw);

    void Update() override;

private:
    float lastAxis = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
