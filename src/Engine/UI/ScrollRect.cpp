/*
 * Scrolls by changing the content's anchoredPosition and then pulling it back into range. Drags,
 * the wheel and the normalized setter all go through ScrollBy, so the clamping lives in one place.
 * No scroll position is stored: the normalized value is derived from where the content and the
 * view currently lie.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// The view's rectangle: its own RectTransform, else its canvas.
UIRect ViewRect(const GameObject& go) {
    if (const RectTransform* rt = go.GetComponent<RectTransform>()) return rt->rect();
    return {};
}

} // namespace

void ScrollRect::ScrollBy(glm::vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    c->anchoredPosition += delta;
    const UIRect view = ViewRect(gameObject());
    const UIRect r = c->rect();
    for (int i = 0; i < 2; ++i) {
        // The content's top-left may lie between -overflow and 0 from the view's. With a view 100
        // high and content 300 high, an offset of -250 is clamped to -200, so the content moves
        // back by 50. Content that fits has no overflow and is pinned to the view's top-left
        // corner.
        const float offset = r.position[i] - view.position[i];
        const float overflow = std::max(0.0f, r.size[i] - view.size[i]);
        c->anchoredPosition[i] += std::clamp(offset, -overflow, 0.0f) - offset;
    }
}

float ScrollRect::verticalNormalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return 1.0f;
    const UIRect view = ViewRect(gameObject());
    const UIRect r = c->rect();
    const float overflow = r.height() - view.height();
    // Also keeps the division below away from zero.
    if (overflow <= 0.0f) return 1.0f;
    return std::clamp(1.0f + (r.position.y - view.position.y) / overflow, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    const RectTransform* c = content.get();
    if (!c) return;
    const UIRect view = ViewRect(gameObject());
    const UIRect r = c->rect();
    const float overflow = std::max(0.0f, r.height() - view.height());
    // At t = 1 the tops coincide; at 0.25 with an overflow of 200 the content's top belongs 150
    // above the view's.
    const float wanted = view.position.y - (1.0f - std::clamp(t, 0.0f, 1.0f)) * overflow;
    const bool wasVertical = vertical;
    // ScrollBy drops vertical movement while this flag is off, so it is raised for the call and
    // then restored.
    vertical = true;
    ScrollBy({0.0f, wanted - r.position.y});
    vertical = wasVertical;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    // The pointer moves in pixels and the content in reference units.
    if (canvasScale() > 0.0f) ScrollBy(data.delta / canvasScale());
}

void ScrollRect::OnScroll(PointerEventData& data) {
    // A wheel turned up shows what lies above: the content moves down.
    ScrollBy(glm::vec2(-data.scrollDelta.x, data.scrollDelta.y) * scrollSensitivity);
}

void ScrollRect::OnDraw(const DrawContext& ctx) { DrawPanel(ctx, ctx.rect, color, style); }

} // namespace Engine
