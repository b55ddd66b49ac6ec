/*
 * Collects flat-shaded facets and hands them over as mesh data. The solid shapes break down into
 * Quad and Triangle, which use a point on the solid's inner side to decide which way a facet
 * faces, and both end in Face, which appends the vertices. Callers therefore need not care about
 * winding, but the inside point must really lie behind the facet. Calls accumulate, so one mesh
 * can hold many shapes.
 */
#include "Content/Meshes/LowPolyMesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <numeric>

namespace Korvane::Content {
namespace {

// Needs at least one point, as it divides by the count.
glm::vec3 Centroid(std::span<const glm::vec3> points) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

// Two unit vectors spanning the plane across `axis`.
void Across(glm::vec3 axis, glm::vec3& u, glm::vec3& v) {
    // The helper must not be near parallel to the axis, or the cross product would shrink to
    // nothing; a mostly vertical axis takes x instead. The axis has to be unit length for v to be
    // so too.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

} // namespace

void LowPolyMesh::Face(std::span<const glm::vec3> corners, glm::vec3 normal) {
    static constexpr std::array<glm::vec2, 4> kUv = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    // A fan from the first corner; the corners arrive wound so that the normal is their front.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Corners are repeated for each triangle, never shared, so every facet keeps its own
        // normal and hard edges. A quad adds six vertices: 0, 1, 2 and 0, 2, 3.
        const std::size_t idx[3] = {0, i, i + 1};
        for (std::size_t k : idx) {
            vertices_.push_back(corners[k]);
            normals_.push_back(normal);
            uv_.push_back(kUv[k % kUv.size()]);
        }
    }
}

void LowPolyMesh::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) == 0.0f) return; // degenerate: nothing to see
    // A normal pointing towards the inside means the winding is backwards; swapping two corners
    // reverses it, and the normal is negated to match.
    if (glm::dot(n, Centroid(std::array{a, b, c}) - inside) < 0.0f) {
        std::swap(b, c);
        n = -n;
    }
    Face(std::array{a, b, c}, glm::normalize(n));
}

// Corners go round the outline. If two neighbours coincide, the diagonals still give a usable
// normal and the quad shows as a triangle.
void LowPolyMesh::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
    glm::vec3 n = glm::cross(c - a, d - b); // the diagonals give the facet's mean normal
    if (glm::dot(n, n) == 0.0f) return;
    if (glm::dot(n, Centroid(std::array{a, b, c, d}) - inside) < 0.0f) {
        std::swap(b, d);
        n = -n;
    }
    Face(std::array{a, b, c, d}, glm::normalize(n));
}

// All rings need the same number of corners in matching order, since r1 is indexed by r0's count.
void LowPolyMesh::Loft(std::span<const Ring> rings, bool capFirst, bool capLast) {
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring& r0 = rings[i];
        const Ring& r1 = rings[i + 1];
        const glm::vec3 inside = (Centroid(r0) + Centroid(r1)) * 0.5f;
        const std::size_t n = r0.size();
        for (std::size_t k = 0; k < n; ++k)
            Quad(r0[k], r0[(k + 1) % n], r1[(k + 1) % n], r1[k], inside);
    }
    // A cap needs a neighbouring ring to know which way is out.
    if (rings.size() < 2) return;
    auto cap = [&](const Ring& ring, const Ring& neighbour) {
        const glm::vec3 c = Centroid(ring);
        // Halfway towards the neighbour is inside the solid, so the cap faces away from it.
        const glm::vec3 inside = c + (Centroid(neighbour) - c) * 0.5f;
        for (std::size_t k = 0; k < ring.size(); ++k) Triangle(c, ring[k], ring[(k + 1) % ring.size()], inside);
    };
    if (capFirst) cap(rings.front(), rings[1]);
    if (capLast) cap(rings.back(), rings[rings.size() - 2]);
}

void LowPolyMesh::Box(glm::vec3 center, glm::vec3 h, glm::quat rotation) {
    auto corner = [&](float x, float y, float z) { return center + rotation * glm::vec3(x * h.x, y * h.y, z * h.z); };
    const Ring back = {corner(-1, -1, -1), corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1)};
    const Ring front = {corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1)};
    const std::array<Ring, 2> rings = {back, front};
    Loft(rings, false, false);
    // The ends are added as quads instead of Loft's caps, which would fan four triangles around
    // the centre rather than two.
    Quad(back[0], back[1], back[2], back[3], center);
    Quad(front[0], front[1], front[2], front[3], center);
}

// The axis must be unit length: it scales the length, which is twice halfLength, centred on the
// given point.
void LowPolyMesh::Cylinder(glm::vec3 center, glm::vec3 axis, float radius, float halfLength, int segments) {
    glm::vec3 u, v;
    Across(axis, u, v);
    std::array<Ring, 2> rings;
    for (int s = 0; s < segments; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 offset = (u * std::cos(a) + v * std::sin(a)) * radius;
        rings[0].push_back(center - axis * halfLength + offset);
        rings[1].push_back(center + axis * halfLength + offset);
    }
    Loft(rings, true, true);
}

void LowPolyMesh::Annulus(glm::vec3 center, glm::vec3 normal, float innerRadius, float outerRadius, int segments) {
    glm::vec3 u, v;
    Across(normal, u, v);
    // One step behind the ring, so its single layer faces along the normal.
    const glm::vec3 inside = center - normal;
    for (int s = 0; s < segments; ++s) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
        const glm::vec3 d0 = u * std::cos(a0) + v * std::sin(a0);
        const glm::vec3 d1 = u * std::cos(a1) + v * std::sin(a1);
        Quad(center + d0 * innerRadius, center + d0 * outerRadius, center + d1 * outerRadius, center + d1 * innerRadius,
             inside);
    }
}

MeshUtils::MeshData_f LowPolyMesh::ToMeshData() const {
    MeshUtils::MeshData_f md;
    md.vertices = vertices_;
    md.normals = normals_;
    md.uv = uv_;
    md.triangles = std::vector<int>(vertices_.size());
    // Face appends whole triangles in order, so the indices simply count up.
    std::iota(md.triangles->begin(), md.triangles->end(), 0);
    return md;
}

} // namespace Korvane::Content
