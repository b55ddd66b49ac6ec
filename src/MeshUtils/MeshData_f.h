#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Mesh;
}

namespace MeshUtils {

// A plain single-precision mesh record. Any array may be absent, which is not the same as empty:
// builders copy or concatenate only the arrays a mesh has. Copies are deep.
struct MeshData_f {
    MeshData_f() = default;
    // Copies the mesh's arrays; an array the mesh does not have (empty) stays absent.
    explicit MeshData_f(const Engine::Mesh& m);

    // A new mesh with vertices, normals, uv, colours and triangles set in that order.
    std::shared_ptr<Engine::Mesh> ToMesh() const;
    // Writes the same arrays into m; an absent array leaves m without it. The old triangles are
    // dropped first, so a mesh can shrink.
    void ToMesh(Engine::Mesh& m) const;

    std::optional<std::vector<glm::vec3>> vertices;
    std::optional<std::vector<glm::vec3>> normals;
    std::optional<std::vector<glm::vec2>> uv;
    std::optional<std::vector<glm::vec4>> colors;
    std::optional<std::vector<int>> triangles;
};

} // namespace MeshUtils
