#include "Engine/Render/Bounds.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
    // Centre and extents carried through the matrix; extents through its absolute value.
    const glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
    const glm::vec3 e = extents();
    glm::vec3 r(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) r[row] += std::abs(m[col][row]) * e[col];
    return {c - r, c + r};
}

} // namespace Engine
