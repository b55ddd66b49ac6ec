/*
 * Copies mesh arrays between an engine mesh and a record of optional arrays. Taken turns an empty
 * array into an absent one on the way in, and Given turns an absent one into an empty span on the
 * way out.
 */
#include "MeshUtils/MeshData_f.h"

#include "Engine/Render/Mesh.h"

#include <span>

namespace MeshUtils {

namespace {

template <typename T>
std::optional<std::vector<T>> Taken(const std::vector<T>& from) {
    if (from.empty()) return std::nullopt;
    return from;
}

// The span only views the record's vector, so it must not outlive or span a change to that vector.
template <typename T>
std::span<const T> Given(const std::optional<std::vector<T>>& array) {
    if (!array) return {};
    return *array;
}

} // namespace

MeshData_f::MeshData_f(const Engine::Mesh& m)
    : vertices(Taken(m.vertices())), normals(Taken(m.normals())), uv(Taken(m.uv())), colors(Taken(m.colors())),
      triangles(Taken(m.triangles())) {}

std::shared_ptr<Engine::Mesh> MeshData_f::ToMesh() const {
    auto mesh = std::make_shared<Engine::Mesh>();
    ToMesh(*mesh);
    return mesh;
}

void MeshData_f::ToMesh(Engine::Mesh& m) const {
    m.SetTriangles({});
    m.SetVertices(Given(vertices));
    m.SetNormals(Given(normals));
    m.SetUV(Given(uv));
    m.SetColors(Given(colors));
    // Set last, once the vertices that the indices refer to are in place.
    m.SetTriangles(Given(triangles));
}

} // namespace MeshUtils
