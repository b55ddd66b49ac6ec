#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A pressable panel: a click (press and release over it) raises onClick while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // As a click does (game code and tests press buttons too).
    void Press();
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDraw(const DrawContext& ctx) override;
};

} // namespace Engine
