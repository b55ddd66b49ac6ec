/*
 * Turns taps and axis presses into lane steps, which the base class passes to the car.
 */
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

#include "Engine/Input/Input.h"

namespace Korvane::UI::Modules::SplineCarModules {

void TapsJoystickControl::MoveLeft() {
    const SlideRange range = Range();
    // With the defaults 0 goes to -14, and a further tap gives -28, clamped back to -14.
    SetCurrSlideOffset(Clamp(CurrSlideOffset() - range.len, range));
}

void TapsJoystickControl::MoveRight() {
    const SlideRange range = Range();
    SetCurrSlideOffset(Clamp(CurrSlideOffset() + range.len, range));
}

void TapsJoystickControl::PollAxis(float raw) {
    // Only the sign counts, so a stick moving from 0.3 to 0.9 is one press.
    const float s = raw < 0 ? -1.0f : (raw > 0 ? 1.0f : 0.0f);
    if (s != lastAxis) {
        if (s < 0) MoveLeft();
        else if (s > 0) MoveRight();
    }
    lastAxis = s;
}

void TapsJoystickControl::Update() { PollAxis(Engine::Input::GetAxisRaw(horizontalAxis)); }

} // namespace Korvane::UI::Modules::SplineCarModules
