#pragma once
#include <glm/glm.hpp>

#include <algorithm>

namespace Engine {

// An axis-aligned rectangle of the interface: top-left corner and size, y growing downwards
// (the screen's and Dear ImGui's convention).
struct UIRect {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return position + size; }
    glm::vec2 center() const { return position + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool Contains(glm::vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    UIRect Scaled(float s) const { return {position * s, size * s}; }
    UIRect Intersect(const UIRect& o) const {
        const glm::vec2 lo = glm::max(position, o.position);
        const glm::vec2 hi = glm::min(max(), o.max());
        return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
    }
    bool operator==(const UIRect&) const = default;
};

} // namespace Engine
