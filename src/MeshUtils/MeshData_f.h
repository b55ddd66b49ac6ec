#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

namespace MeshUtils {

// A plain single-precision mesh record. Any array may be absent, which is not the same as empty:
// builders copy or concatenate only the arrays a mesh has. Copies are deep.
struct MeshData_f {
    std::optional<std::vector<glm::vec3>> vertices;
    std::optional<std::vector<glm::vec3>> normals;
    std::optional<std::vector<glm::vec2>> uv;
    std::optional<std::vector<glm::vec4>> colors;
    std::optional<std::vector<int>> triangles;
};

} // namespace MeshUtils
