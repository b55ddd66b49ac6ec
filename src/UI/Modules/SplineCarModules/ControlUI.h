#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Korvane::Characters {
class SplineCar;
}

namespace Korvane::UI::Modules::SplineCarModules {

class AccelControl;
class ISlideInput;
class TapsJoystickControl;

// The steering object of the level interface: when it starts it switches on the one control the
// "ControlCurrent" preference selects, and each frame passes that control's offset to the car.
class ControlUI : public Engine::Component {
public:
    // Set by the template or scene that builds it: the two controls, their objects inactive until chosen.
    Engine::Ref<TapsJoystickControl> tapsControl;
    Engine::Ref<AccelControl> accelControl;

    // The car the interface module was made for.
    Characters::SplineCar* Car() const;
    void SetCar(Characters::SplineCar* car);

    // The self-driving demo, for the whole run: the taps control whatever the preference, tapped
    // by a TapsAutopilot.
    static void SetAutoplay(bool on) { autoplay_ = on; }
    static bool Autoplay() { return autoplay_; }

    // Activates the chosen control's object and returns the control; none for an unknown value.
    ISlideInput* SelectControl();
    ISlideInput* ActiveControl() const;

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Characters::SplineCar> car_;
    Engine::Ref<Engine::Component> activeControl_;
    static inline bool autoplay_ = false;
};

} // namespace Korvane::UI::Modules::SplineCarModules
