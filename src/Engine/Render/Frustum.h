#pragma once
#include "Engine/Render/Bounds.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {

// The six planes of a view-projection matrix (normals pointing inwards), for culling boxes.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one plane (conservative near the corners).
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_;
};

} // namespace Engine
