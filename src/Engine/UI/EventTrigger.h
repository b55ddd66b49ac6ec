#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {

// Raises events for presses and releases on its object (which needs a raycast target, such as a
// transparent Image): for controls that act on the press, not on the click.
class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<PointerEventData&> pointerDown;
    Event<PointerEventData&> pointerUp;

    void OnPointerDown(PointerEventData& data) override { pointerDown.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { pointerUp.Invoke(data); }
};

} // namespace Engine
