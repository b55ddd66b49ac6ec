/*
 * Collects vertices, normals and uvs in parallel arrays, and index triples in a triangle list,
 * until Build copies all four out. Both faces and ribbons add their vertices through AddVertex and
 * index them from the position where their own run begins, so pieces can be added in any order and
 * share no vertices. A crossed line is simply two ribbons over the same two points.
 */
#include "Content/Meshes/MeshSketch.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>

namespace Korvane::Content {

int MeshSketch::AddVertex(const glm::vec3& p, const glm::vec3& n, float u, float v) {
    vertices_.push_back(p);
    normals_.push_back(n);
    uv_.emplace_back(u, v);
    return static_cast<int>(vertices_.size()) - 1;
}

void MeshSketch::AddFace(std::span<const glm::vec3> corners) {
    if (corners.size() < 3) return;
    // The first three corners alone decide the normal. If they lie on one line the cross product
    // is zero, and the up vector stands in to avoid dividing by zero.
    glm::vec3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = glm::length(n);
    n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
    const int first = AddVertex(corners[0], n, 0, 0);
    for (std::size_t i = 1; i < corners.size(); ++i) AddVertex(corners[i], n, float(i) / float(corners.size()), 1);
    // Fans out from the first corner, which is right only for convex polygons: five corners give
    // 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        triangles_.push_back(first);
        triangles_.push_back(first + int(i));
        triangles_.push_back(first + int(i) + 1);
    }
}

void MeshSketch::AddRibbon(std::span<const glm::vec3> points, std::span<const glm::vec3> sides, float width,
                           bool closed) {
    if (points.size() != sides.size()) throw std::invalid_argument("MeshSketch::AddRibbon: one side per point");
    if (points.size() < 2) return;
    // A closed strip repeats its first point as an extra pair of vertices, so v can run on to the
    // full length there instead of dropping back to 0.
    const std::size_t count = points.size() + (closed ? 1 : 0);
    const int first = static_cast<int>(vertices_.size());
    float run = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = k % points.size();
        const std::size_t next = (k + 1 < count) ? (k + 1) % points.size() : i;
        const std::size_t prev = k > 0 ? (k - 1) % points.size() : i;
        if (k > 0) run += glm::distance(points[prev], points[i]);
        const glm::vec3 along = points[next] - points[prev];
        glm::vec3 n = glm::cross(sides[i], along);
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
        const glm::vec3 half = sides[i] * (width * 0.5f);
        AddVertex(points[i] - half, n, 0, run);
        AddVertex(points[i] + half, n, 1, run);
    }
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const int a = first + int(2 * k);
        triangles_.insert(triangles_.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
}

void MeshSketch::AddCrossedLine(const glm::vec3& a, const glm::vec3& b, const glm::vec3& side, float width) {
    const glm::vec3 points[] = {a, b};
    const glm::vec3 dir = glm::normalize(b - a);
    // Keeps only the part of `side` at right angles to the line. The points a and b must differ,
    // or there is no direction to normalize.
    glm::vec3 across = side - dir * glm::dot(side, dir);
    if (glm::length(across) < 1e-6f) across = glm::cross(dir, std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    const glm::vec3 first = glm::normalize(across);
    const glm::vec3 second = glm::cross(dir, first);
    const glm::vec3 firstSides[] = {first, first};
    const glm::vec3 secondSides[] = {second, second};
    AddRibbon(points, firstSides, width, false);
    AddRibbon(points, secondSides, width, false);
}

MeshUtils::MeshData_f MeshSketch::Build() const {
    MeshUtils::MeshData_f md;
    md.vertices = vertices_;
    md.normals = normals_;
    md.uv = uv_;
    md.triangles = triangles_;
    return md;
}

} // namespace Korvane::Content
