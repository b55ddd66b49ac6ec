/*
 * Builds small procedural meshes and edits mesh data held as optional parallel arrays, in which
 * entry i of the vertices, normals, uv and colors describes one vertex and the triangles list
 * indexes them in threes. The tetrahedron and arc builders lay out their vertices first and then
 * pass a zeroed normal array through CalculateNormals. Translate, Scale and Rotate change
 * positions in place, while Combine and DetachTriangles leave their input alone and return new
 * meshes. No state is kept between calls.
 */
#include "MeshUtils/MeshHelper_f.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>

namespace MeshUtils {

namespace {

// Too short to point anywhere: the zero vector, as the engine normalises.
glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 1e-5f) return v / length;
    return glm::vec3(0.0f);
}

template <typename T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

void MeshHelper_f::CalculateNormals(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                                    std::span<glm::vec3> outNormals) {
    // The i + 2 bound drops an incomplete triple at the end: of 7 indices only the first 6 are
    // used. The indices are not range-checked, so each must be valid for both vertices and
    // outNormals.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        // The cross product is twice as long as the triangle's area, which is what gives larger
        // triangles more weight at a shared corner. Swapping two corners would flip its direction.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        outNormals[a] += n;
        outNormals[b] += n;
        outNormals[c] += n;
    }
    // Must wait until the sums are complete, or the area weights would be lost. An entry that no
    // triangle uses stays zero.
    for (glm::vec3& n : outNormals) n = SafeNormalize(n);
}

void MeshHelper_f::Translate(MeshData_f& md, const glm::vec3& offset) {
    if (!md.vertices) return;
    for (glm::vec3& v : *md.vertices) v += offset;
}

void MeshHelper_f::Scale(MeshData_f& md, const glm::vec3& s) {
    if (!md.vertices) return;
    for (glm::vec3& v : *md.vertices) v *= s;
}

void MeshHelper_f::Rotate(MeshData_f& md, const glm::quat& q) {
    if (!md.vertices) return;
    // q must have unit length; otherwise the product distorts the positions as well as turning
    // them.
    for (glm::vec3& v : *md.vertices) v = q * v;
}

Engine::Bounds MeshHelper_f::GetBounds(std::span<const glm::vec3> vertices) {
    Engine::Bounds bounds;
    for (const glm::vec3& v : vertices) bounds.Encapsulate(v);
    return bounds;
}

MeshData_f MeshHelper_f::Combine(std::span<const MeshData_f> md, std::vector<int>& indexes) {
    MeshData_f result;
    // These four arrays exist even when md is empty, so the caller gets empty lists and not
    // missing ones. The colors stay unset until a part brings some.
    result.vertices.emplace();
    result.normals.emplace();
    result.uv.emplace();
    result.triangles.emplace();
    indexes.assign(md.size(), 0);

    for (std::size_t k = 0; k < md.size(); ++k) {
        const MeshData_f& part = md[k];
        if (!part.vertices || !part.normals || !part.uv || !part.triangles)
            throw std::invalid_argument("MeshHelper_f::Combine: every part needs vertices, normals, uv and triangles");
        // Taken before this part's vertices are appended, so it counts only the earlier parts.
        // With parts of 4 and 3 vertices the second offset is 4, its index 2 becomes 6, and
        // indexes ends as {4, 7}.
        const int offset = static_cast<int>(result.vertices->size());
        Append(*result.vertices, *part.vertices);
        Append(*result.normals, *part.normals);
        Append(*result.uv, *part.uv);
        if (part.colors) {
            if (!result.colors) result.colors.emplace();
            Append(*result.colors, *part.colors);
        }
        for (int index : *part.triangles) result.triangles->push_back(index + offset);
        indexes[k] = static_cast<int>(result.vertices->size());
    }
    return result;
}

// Vertices shared by several triangles are copied into each of their parts, so the parts can be
// moved independently. Without vertices or triangles the result is empty, and colors are not
// carried over.
std::vector<MeshData_f> MeshHelper_f::DetachTriangles(const MeshData_f& md) {
    std::vector<MeshData_f> result;
    if (!md.triangles || !md.vertices) return result;
    const std::vector<int>& tris = *md.triangles;
    result.reserve(tris.size() / 3);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        MeshData_f part;
        part.vertices.emplace();
        if (md.normals) part.normals.emplace();
        if (md.uv) part.uv.emplace();
        for (std::size_t c = 0; c < 3; ++c) {
            const auto index = static_cast<std::size_t>(tris[i + c]);
            part.vertices->push_back((*md.vertices)[index]);
            if (md.normals) part.normals->push_back((*md.normals)[index]);
            if (md.uv) part.uv->push_back((*md.uv)[index]);
        }
        part.triangles = std::vector<int>{0, 1, 2};
        result.push_back(std::move(part));
    }
    return result;
}

MeshData_f MeshHelper_f::CreateQuad() {
    MeshData_f md;
    md.vertices = std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    md.normals = std::vector<glm::vec3>(4, glm::vec3(0, 1, 0));
    md.colors = std::vector<glm::vec4>(4, glm::vec4(0.0f));
    md.uv = std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2. For the first, (0, 0, 1) x (1,
    // 0, 1) gives (0, 1, 0), in line with the normals set by hand above.
    md.triangles = std::vector<int>{0, 1, 2, 0, 2, 3};
    return md;
}

MeshData_f MeshHelper_f::CreateTetra() {
    const glm::vec3 p0(0.0f, 0.0f, 0.0f);
    const glm::vec3 p1(1.0f, 0.0f, 0.0f);
    const glm::vec3 p2(0.5f, 0.0f, 0.8660254f);
    const glm::vec3 p3(0.5f, 0.8660254f, 0.28867513f);

    MeshData_f md;
    // Each face has its own copies of its three corners. CalculateNormals therefore has nothing to
    // average across an edge, and the faces are shaded flat.
    md.vertices = std::vector<glm::vec3>{p0, p1, p2, p0, p2, p3, p2, p1, p3, p0, p3, p1};
    md.triangles = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const glm::vec2 left(0.25f, 0.4330127f);
    const glm::vec2 bottom(0.5f, 0.0f);
    const glm::vec2 right(0.75f, 0.4330127f);
    md.uv = std::vector<glm::vec2>{left, bottom, right,  left, right, {0.5f, 0.8660254f},
                                   left, bottom, {0, 0}, bottom, right, {1, 0}};
    md.colors = std::vector<glm::vec4>(12, glm::vec4(0.0f));
    md.normals = std::vector<glm::vec3>(12, glm::vec3(0.0f));
    CalculateNormals(*md.vertices, *md.triangles, *md.normals);

    // The base spans 0..1 in x and 0..0.866 in z, so half of each extent is taken off.
    Translate(md, glm::vec3(-0.5f, 0.0f, -0.43301f));
    // Half a turn about +z, exactly: negates x and y.
    Rotate(md, glm::quat(0.0f, 0.0f, 0.0f, 1.0f));
    return md;
}

MeshData_f MeshHelper_f::CreateArc_shared(float radius, float height, float angle, int dens) {
    const auto count = static_cast<std::size_t>(dens > 0 ? 2 * dens : 0);
    MeshData_f md;
    md.vertices.emplace();
    md.vertices->reserve(count);
    // Dividing by dens and not by dens - 1 leaves the last column one step short of the full
    // angle: half a turn with dens 4 puts the columns at 0, 45, 90 and 135 degrees. With dens 0
    // the quotient is never used, because the loops do not run.
    const float step = angle / static_cast<float>(dens);
    for (int r = 0; r < 2; ++r) {
        float a = 0.0f;
        for (int i = 0; i < dens; ++i) {
            md.vertices->emplace_back(std::sin(a) * radius, static_cast<float>(r) * height, std::cos(a) * radius);
            a += step;
        }
    }
    md.uv = std::vector<glm::vec2>(count, glm::vec2(0.0f));
    md.colors = std::vector<glm::vec4>(count, glm::vec4(0.0f));
    md.triangles.emplace();
    for (int i = 0; i + 1 < dens; ++i) {
        // The lower ring holds vertices 0..dens - 1 and the upper ring follows it, so dens + i
        // lies directly above i. With dens 3 the first quad is (0, 3, 4) and (0, 4, 1). For
        // positive radius, height and angle this winding faces the arc's axis. A dens of 1 gives
        // two vertices and no triangles.
        md.triangles->insert(md.triangles->end(), {i, dens + i, dens + i + 1, i, dens + i + 1, i + 1});
    }
    md.normals = std::vector<glm::vec3>(count, glm::vec3(0.0f));
    CalculateNormals(*md.vertices, *md.triangles, *md.normals);
    return md;
}

} // namespace MeshUtils
