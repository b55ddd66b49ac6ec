#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/UIRect.h"

#include <glm/glm.hpp>

namespace Engine {

enum class RectAxis { Horizontal, Vertical };

// The rectangle of an interface object, laid out in its canvas's reference units relative to the
// nearest parent rectangle (or the canvas). Anchors are fractions of the parent (0,0 = top-left,
// 1,1 = bottom-right); the pivot is a fraction of the object's own size. When drawn, the object's
// transform moves the rectangle by its local position (x, y) and scales it about the pivot by its
// local scale (children, fonts and borders with it): what animates an interface object.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f}; // pivot offset from the anchors' reference point
    glm::vec2 sizeDelta{100.0f, 100.0f}; // size beyond the anchors' span

    static UIRect Resolve(const UIRect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                          glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    UIRect Resolve(const UIRect& parent) const {
        return Resolve(parent, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    }

    // In the canvas's reference units, through every parent rectangle.
    UIRect rect() const;
    UIRect parentRect() const;

    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Fills the parent with the given margins (left, top, right, bottom).
    void Stretch(glm::vec4 margins = glm::vec4(0.0f));
    // Fixed size at a point of the parent (anchor = pivot = `at`).
    void Place(glm::vec2 at, glm::vec2 offset, glm::vec2 size);
};

} // namespace Engine
