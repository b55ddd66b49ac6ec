/*
 * Routes pointer clicks through Press, so both raise onClick only while interactable; focus is
 * drawn over the panel.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnDraw(const DrawContext& ctx) {
    DrawPanel(ctx, ctx.rect, Tinted(color), style);
    DrawFocus(ctx, ctx.rect);
}

} // namespace Engine
