/*
 * Turns the device's sideways tilt into a slide offset, afresh each frame.
 */
#include "UI/Modules/SplineCarModules/AccelControl.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"

namespace Korvane::UI::Modules::SplineCarModules {

void AccelControl::ApplyAcceleration(float x) {
    const SlideRange range = Range();
    // At the default sens of 4, x = 0.1 gives 0.4 of range.len; the clamp holds stronger tilts
    // within the range.
    SetCurrSlideOffset(Clamp(x * sens * range.len, range));
}

void AccelControl::Start() { Engine::Screen::SetNeverSleep(); }

void AccelControl::Update() { ApplyAcceleration(Engine::Input::acceleration().x); }

void AccelControl::OnDestroy() { Engine::Screen::SetNeverSleep(); }

} // namespace Korvane::UI::Modules::SplineCarModules
