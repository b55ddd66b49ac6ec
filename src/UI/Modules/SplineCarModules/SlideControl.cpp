/*
 * Finds the car through the controls object on each call instead of keeping a pointer, so a change
 * of car takes effect at once.
 */
#include "UI/Modules/SplineCarModules/SlideControl.h"

#include "Characters/SplineCar.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"

namespace Korvane::UI::Modules::SplineCarModules {

Characters::SplineRacer* SlideControl::Car() const {
    const ControlUI* ui = controlUI.get();
    return ui ? ui->Car() : nullptr;
}

SlideControl::SlideRange SlideControl::Range() const {
    if (const Characters::SplineRacer* car = Car()) return {car->slideLen, car->slideMin, car->slideMax};
    return {};
}

float SlideControl::Clamp(float value, const SlideRange& range) {
    return value < range.min ? range.min : (value > range.max ? range.max : value);
}

// Takes the offset as it is; callers clamp it first. It is stored even without a car.
void SlideControl::SetCurrSlideOffset(float offset) {
    _currSlideOffset = offset;
    if (Characters::SplineRacer* car = Car()) car->SetSlideOffset(offset);
}

} // namespace Korvane::UI::Modules::SplineCarModules
