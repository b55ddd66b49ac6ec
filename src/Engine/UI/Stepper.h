#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

#include <string>

namespace Engine {

// A value shown between two arrows: a click on the left half raises onStep(-1), on the right half
// onStep(+1), as do Left and Right while it has the focus. What a step means is its owner's.
class Stepper : public Selectable, public IPointerClickHandler {
public:
    Event<int> onStep;
    std::string text;
    float fontSize = 32.0f;
    glm::vec4 textColor{1.0f};

    bool Step(int sign) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDraw(const DrawContext& ctx) override;
};

} // namespace Engine
