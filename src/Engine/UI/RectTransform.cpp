/*
 * Works out interface rectangles on demand. Nothing is cached, so asking for a rectangle climbs
 * the parents until it meets a canvas, then resolves back down one rectangle at a time. The
 * setters just rewrite the layout fields, and the next query picks the change up.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

UIRect RectTransform::Resolve(const UIRect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                              glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    const glm::vec2 lo = parent.position + anchorMin * parent.size;
    const glm::vec2 hi = parent.position + anchorMax * parent.size;
    const glm::vec2 size = (hi - lo) + sizeDelta;
    // The pivot is placed first and the corner follows from it. In a 200-wide parent at 0, with
    // anchors and pivot 0.5 and a sizeDelta of 100, the pivot lands at 100 and the left edge at
    // 50.
    const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    return {pivotAt - size * pivot, size};
}

UIRect RectTransform::parentRect() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return canvas->rect();
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) return canvas->rect();
        if (const RectTransform* rt = t->gameObject().GetComponent<RectTransform>()) return rt->rect();
    }
    return {glm::vec2(0.0f), Canvas::kDefaultReference};
}

UIRect RectTransform::rect() const {
    // A canvas's own object covers the whole canvas.
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return canvas->rect();
    return Resolve(parentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const float span = (anchorMax[i] - anchorMin[i]) * parentRect().size[i];
    sizeDelta[i] = size - span;
}

void RectTransform::Stretch(glm::vec4 margins) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(margins.x + margins.z), -(margins.y + margins.w)};
    // The pivot is centred, so uneven margins shift it by half their difference: left 10 and right
    // 30 in a 200-wide parent give width 160 and offset -10, hence edges at 10 and 170.
    anchoredPosition = {(margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f};
}

void RectTransform::Place(glm::vec2 at, glm::vec2 offset, glm::vec2 size) {
    anchorMin = anchorMax = pivot = at;
    anchoredPosition = offset;
    sizeDelta = size;
}

} // namespace Engine
