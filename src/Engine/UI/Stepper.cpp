/*
 * Reports steps without holding a value: clicks and keys meet in Step, which raises onStep, and
 * the owner is left to update the text. Drawing puts an arrow at each end and the text between
 * them.
 */
#include "Engine/UI/Stepper.h"

#include "Engine/UI/FontLibrary.h"
#include "Engine/UI/PointerEventData.h"

#include <imgui.h>

namespace Engine {

bool Stepper::Step(int sign) {
    // Listeners receive exactly -1 or 1, whatever the size of the sign. A disabled stepper raises
    // nothing but still returns true, so the keys do not move the focus away.
    if (IsInteractable()) onStep.Invoke(sign < 0 ? -1 : 1);
    return true;
}

void Stepper::OnPointerClick(PointerEventData& data) { Step(data.position.x < screenRect().center().x ? -1 : 1); }

void Stepper::OnDraw(const DrawContext& ctx) {
    DrawPanel(ctx, ctx.rect, Tinted(color), style);
    DrawFocus(ctx, ctx.rect);
    const unsigned ink = PackColor(textColor, ctx.alpha);
    const float s = ctx.rect.height() * 0.18f;
    // Sizes follow the height, not the width: at 50 pixels high each arrow is centred 22.5 from
    // its edge and reaches 9 above and below the middle.
    const float inset = ctx.rect.height() * 0.45f;
    const float y = ctx.rect.center().y;
    const float left = ctx.rect.position.x + inset, right = ctx.rect.max().x - inset;
    ctx.drawList->AddTriangleFilled({left - s * 0.6f, y}, {left + s * 0.6f, y - s}, {left + s * 0.6f, y + s}, ink);
    ctx.drawList->AddTriangleFilled({right + s * 0.6f, y}, {right - s * 0.6f, y - s}, {right - s * 0.6f, y + s}, ink);
    const float px = fontSize * ctx.scale;
    ImFont* font = FontLibrary::Get(px);
    // The arrows are already drawn, so they show even without a font or text.
    if (!font || text.empty()) return;
    const ImVec2 size = font->CalcTextSizeA(px, 1e6f, 0.0f, text.c_str());
    ctx.drawList->AddText(font, px, {ctx.rect.center().x - size.x * 0.5f, y - px * 0.5f}, ink, text.c_str());
}

} // namespace Engine
