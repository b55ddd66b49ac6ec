#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Korvane::Content {

// Accumulates the pieces of a procedural mesh: flat-shaded faces for solids, and glowing strips
// whose u runs across the strip (the glow shader is brightest where u = 0.5).
class MeshSketch {
public:
    // A convex polygon, counter-clockwise seen from outside, with its own face normal (hard edges).
    void AddFace(std::span<const glm::vec3> corners);
    // A strip along `points`, `width` wide across the unit vectors `sides`; u = 0 and 1 on its two
    // edges, v = the length run so far. A closed strip joins the last point back to the first.
    void AddRibbon(std::span<const glm::vec3> points, std::span<const glm::vec3> sides, float width, bool closed);
    // A straight glowing line that reads from any side: two strips crossed at right angles, the
    // first spread across `side`.
    void AddCrossedLine(const glm::vec3& a, const glm::vec3& b, const glm::vec3& side, float width);

    bool empty() const { return vertices_.empty(); }
    MeshUtils::MeshData_f Build() const;

private:
    int AddVertex(const glm::vec3& p, const glm::vec3& n, float u, float v);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
};

} // namespace Korvane::Content
