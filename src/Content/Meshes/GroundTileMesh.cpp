/*
 * Writes the two triangles directly, with indices ordered so that both wind towards +y, matching
 * the normals; reordering the corners means reordering the indices too.
 */
#include "Content/Meshes/GroundTileMesh.h"

namespace Korvane::Content {

MeshUtils::MeshData_f GroundTileMesh(float width, float length, float y) {
    const float h = width * 0.5f;
    MeshUtils::MeshData_f md;
    md.vertices = std::vector<glm::vec3>{{-h, y, -length}, {h, y, -length}, {h, y, 0.0f}, {-h, y, 0.0f}};
    md.normals = std::vector<glm::vec3>(4, glm::vec3(0, 1, 0));
    md.uv = std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    md.triangles = std::vector<int>{0, 2, 1, 0, 3, 2};
    return md;
}

} // namespace Korvane::Content
