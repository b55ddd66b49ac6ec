#pragma once
#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box. An empty box (no point added yet) has min above max.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {min, max}; }
    static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }

    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    // The world box around this box carried by `m` (exact for affine transforms).
    Bounds Transformed(const glm::mat4& m) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace Engine
