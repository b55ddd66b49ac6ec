#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// An on/off switch: a click flips it; changes raise onValueChanged with the new state.
// Drawn as a box (the rectangle's height square, at its left) with a mark when on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    glm::vec4 checkColor{0.3f, 0.9f, 1.0f, 1.0f};

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // Left switches off, Right on.
    bool Step(int sign) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDraw(const DrawContext& ctx) override;

private:
    bool isOn_ = false;
};

} // namespace Engine
