#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Widget.h"

namespace Engine {

class RectTransform;

// A scroll area: clips its children to its rectangle and moves `content` (a child rectangle) by
// drags and the mouse wheel, keeping the content's edges inside the view.
class ScrollRect : public Widget, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    ScrollRect() { color = glm::vec4(0.0f); }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60.0f; // reference units per wheel notch
    PanelStyle style;

    // Moves the content by `delta` reference units (only along the enabled axes), then clamps it.
    void ScrollBy(glm::vec2 delta);
    // 1 = the top of the content shows, 0 = its bottom (1 when everything fits).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);

    bool clipsChildren() const override { return true; }
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override {}
    void OnScroll(PointerEventData& data) override;

protected:
    void OnDraw(const DrawContext& ctx) override;
};

} // namespace Engine
