#pragma once
#include "Engine/Render/Bounds.h"
#include "MeshUtils/MeshData_f.h"

#include <glm/gtc/quaternion.hpp>

#include <span>
#include <vector>

namespace MeshUtils {

// Builders and transforms on MeshData_f; stateless.
class MeshHelper_f {
public:
    // Area-weighted smooth normals: each triangle's unnormalised cross product is added to its three
    // corners, then every entry is normalised. outNormals must start at zero: sums accumulate.
    static void CalculateNormals(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                                 std::span<glm::vec3> outNormals);

    // Vertex transforms; normals are not touched.
    static void Translate(MeshData_f& md, const glm::vec3& offset);
    static void Scale(MeshData_f& md, const glm::vec3& v);
    static void Rotate(MeshData_f& md, const glm::quat& q);

    // The box starts at the origin and is widened by every vertex, so it always contains the origin.
    static Engine::Bounds GetBounds(std::span<const glm::vec3> vertices);

    // Concatenates the parts in order, offsetting each part's indices by the vertices before it.
    // Every part needs vertices, normals, uv and triangles (std::invalid_argument otherwise); colours
    // are concatenated for the parts that have them. indexes[k] = vertex count after part k.
    static MeshData_f Combine(std::span<const MeshData_f> md, std::vector<int>& indexes);

    // One mesh per triangle: three vertices, normals and uv when md has them, triangles (0, 1, 2).
    static std::vector<MeshData_f> DetachTriangles(const MeshData_f& md);

    // Unit quad in the xz plane, facing +y.
    static MeshData_f CreateQuad();
    // Tetrahedron of 12 unshared vertices, centred on the origin in x and z and turned upside down.
    static MeshData_f CreateTetra();
    // Vertical band of height `height` along an arc of `radius`, from +z towards +x, covering
    // angle * (dens - 1) / dens radians with dens vertices per ring.
    static MeshData_f CreateArc_shared(float radius, float height, float angle, int dens);
};

} // namespace MeshUtils
