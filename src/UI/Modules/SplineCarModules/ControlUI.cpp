/*
 * Picks one steering control at start and from then on copies its slide offset to the car every
 * frame. Start keeps the result of SelectControl as a component reference, and ActiveControl casts
 * it back to the input interface. Until SetCar has supplied a car, or when no control was
 * selected, Update does nothing.
 */
#include "UI/Modules/SplineCarModules/ControlUI.h"

#include "Characters/SplineCar.h"
#include "Constants/PrefsConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "UI/Modules/SplineCarModules/AccelControl.h"
#include "UI/Modules/SplineCarModules/TapsAutopilot.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

namespace Korvane::UI::Modules::SplineCarModules {

using Constants::PrefsConstants;

Characters::SplineCar* ControlUI::Car() const { return car_.get(); }

void ControlUI::SetCar(Characters::SplineCar* car) { car_ = car; }

ISlideInput* ControlUI::SelectControl() {
    const std::string choice =
        Autoplay() ? PrefsConstants::prefs_control_taps
                   : Engine::PlayerPrefs::GetString(PrefsConstants::prefs_control_current, PrefsConstants::prefs_control_taps);
    SlideControl* control = nullptr;
    if (choice == PrefsConstants::prefs_control_taps) control = tapsControl.get();
    else if (choice == PrefsConstants::prefs_control_accel) control = accelControl.get();
    // Reached with null for an unknown choice and also when the chosen control was not set; no
    // object is activated then.
    if (!control) return nullptr;
    control->gameObject().SetActive(true);
    // SelectControl is public and can be called again; the component test keeps a second autopilot
    // from being added.
    if (Autoplay() && control == tapsControl.get() && !control->GetComponent<TapsAutopilot>())
        control->gameObject().AddComponent<TapsAutopilot>().taps = tapsControl.get();
    return control;
}

ISlideInput* ControlUI::ActiveControl() const { return dynamic_cast<ISlideInput*>(activeControl_.get()); }

void ControlUI::Start() { activeControl_ = dynamic_cast<Engine::Component*>(SelectControl()); }

void ControlUI::Update() {
    const ISlideInput* control = ActiveControl();
    Characters::SplineCar* car = Car();
    if (control && car) car->SetSlideOffset(control->CurrSlideOffset());
}

} // namespace Korvane::UI::Modules::SplineCarModules
