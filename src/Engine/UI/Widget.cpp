/*
 * Records where a widget is drawn, then hands over to its OnDraw; the shared colour and panel
 * helpers are here too.
 */
#include "Engine/UI/Widget.h"

#include <imgui.h>

namespace Engine {

void Widget::Render(const DrawContext& ctx) {
    // Stored before the early return, so pointer handlers get current geometry even for a fully
    // transparent widget.
    screenRect_ = ctx.rect;
    canvasScale_ = ctx.scale;
    if (ctx.alpha <= 0.0f || ctx.drawList == nullptr) return;
    OnDraw(ctx);
}

unsigned Widget::PackColor(glm::vec4 c, float alpha) {
    // Tints may push a channel past 1, as 0.9 * 1.25 does, so it is clamped before packing.
    const glm::vec4 v = glm::clamp(glm::vec4(c.r, c.g, c.b, c.a * alpha), 0.0f, 1.0f);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(v.r, v.g, v.b, v.a));
}

void Widget::DrawPanel(const DrawContext& ctx, const UIRect& r, glm::vec4 fill, const PanelStyle& style) {
    const ImVec2 lo(r.position.x, r.position.y), hi(r.max().x, r.max().y);
    const float radius = style.cornerRadius * ctx.scale;
    if (fill.a > 0.0f) ctx.drawList->AddRectFilled(lo, hi, PackColor(fill, ctx.alpha), radius);
    if (style.borderWidth > 0.0f && style.borderColor.a > 0.0f)
        ctx.drawList->AddRect(lo, hi, PackColor(style.borderColor, ctx.alpha), radius, 0,
                              std::max(1.0f, style.borderWidth * ctx.scale));
}

} // namespace Engine
