#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "UI/Modules/SplineCarModules/ISlideInput.h"

namespace Korvane::Characters {
class SplineRacer;
}

namespace Korvane::UI::Modules::SplineCarModules {

class ControlUI;

// What both steering controls share: the controls object that leads to the car, and an offset
// that goes to the car as soon as it is set.
class SlideControl : public Engine::Component, public ISlideInput {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<ControlUI> controlUI;

    float CurrSlideOffset() const override { return _currSlideOffset; }

protected:
    struct SlideRange {
        float len = 14.0f;
        float min = -14.0f;
        float max = 14.0f;
    };
    // The car's lane step and range; the level's defaults while there is no car.
    SlideRange Range() const;
    static float Clamp(float value, const SlideRange& range);
    // Stores the offset and passes it to the car, when there is one.
    void SetCurrSlideOffset(float offset);

private:
    Characters::SplineRacer* Car() const;
    float _currSlideOffset = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
