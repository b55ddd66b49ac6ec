#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Korvane::Content {

// Collects flat-shaded faces (every face its own vertices and normal, the faceted look of the
// game's models). Each face is turned to face away from an inside point, so shapes can be given
// without caring about winding.
class LowPolyMesh {
public:
    using Ring = std::vector<glm::vec3>;

    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside);
    // One facet of four corners in order around it (two triangles, one normal).
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside);
    // Closed rings of equal size joined in order; the ends are capped when asked.
    void Loft(std::span<const Ring> rings, bool capFirst, bool capLast);
    void Box(glm::vec3 center, glm::vec3 halfSize, glm::quat rotation = glm::quat(1, 0, 0, 0));
    // A closed prism of `segments` sides around `axis` (unit length) through `center`.
    void Cylinder(glm::vec3 center, glm::vec3 axis, float radius, float halfLength, int segments);
    // A flat ring of `segments` quads between two radii, facing along `normal`.
    void Annulus(glm::vec3 center, glm::vec3 normal, float innerRadius, float outerRadius, int segments);

    bool empty() const { return vertices_.empty(); }
    int triangleCount() const { return static_cast<int>(vertices_.size() / 3); }
    // Vertices, normals, uv (each face's corners at the unit square's) and triangles.
    MeshUtils::MeshData_f ToMeshData() const;

private:
    void Face(std::span<const glm::vec3> corners, glm::vec3 normal);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
};

} // namespace Korvane::Content
