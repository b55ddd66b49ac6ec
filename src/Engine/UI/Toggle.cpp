/*
 * Holds an on/off state that clicks flip and keys set outright, both through SetIsOn, which raises
 * the event. Drawing reads the state to decide on the mark.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

namespace Engine {

void Toggle::SetIsOn(bool on) {
    // Setting the current state again is silent, so pressing Right on a switch that is on raises
    // nothing.
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::Step(int sign) {
    if (IsInteractable()) SetIsOn(sign > 0);
    return true;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnDraw(const DrawContext& ctx) {
    const float side = std::min(ctx.rect.width(), ctx.rect.height());
    const UIRect box{{ctx.rect.position.x, ctx.rect.center().y - side * 0.5f}, {side, side}};
    DrawPanel(ctx, box, Tinted(color), style);
    DrawFocus(ctx, box);
    if (!isOn_) return;
    // For a 50-pixel box the inset is 11, leaving a mark of 28.
    const float inset = side * 0.22f;
    PanelStyle mark;
    mark.cornerRadius = style.cornerRadius * 0.6f;
    DrawPanel(ctx, {box.position + inset, box.size - 2.0f * inset}, Tinted(checkColor), mark);
}

} // namespace Engine
