/*
 * Turns simple shapes into glowing strips and flat-shaded solids on top of MeshSketch. Arcs and
 * paths are sampled into points and drawn as two ribbons, while lines and box edges go through
 * AddCrossedLine. A Solid is filled first, rings before the bands and cones that index them, and
 * BuildSolid then makes a body, an edge mesh and a size from it.
 */
#include "Content/Meshes/SceneryShapes.h"

#include "MeshUtils/MeshHelper_f.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace Korvane::Content {
namespace {

glm::vec3 OnCircle(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle), 0.0f}; }

} // namespace

void SceneryShapes::AddRingArc(MeshSketch& sketch, float radius, float from, float to, int points, float width,
                               bool closed, float z) {
    std::vector<glm::vec3> p, radial, axial;
    // An open arc needs one point more than it has steps to reach `to`; a closed one leaves that
    // point out because the ribbon returns to the first. A full turn with 4 points samples 0, 90,
    // 180 and 270 degrees.
    const int count = closed ? points : points + 1;
    for (int i = 0; i < count; ++i) {
        const float a = from + (to - from) * float(i) / float(points);
        p.push_back(OnCircle(radius, a) + glm::vec3(0.0f, 0.0f, z));
        radial.push_back(OnCircle(1.0f, a));
        axial.emplace_back(0.0f, 0.0f, 1.0f);
    }
    sketch.AddRibbon(p, radial, width, closed);
    sketch.AddRibbon(p, axial, width, closed);
}

void SceneryShapes::AddLine(MeshSketch& sketch, glm::vec3 a, glm::vec3 b, float width) {
    const glm::vec3 dir = glm::normalize(b - a);
    const glm::vec3 side = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    sketch.AddCrossedLine(a, b, side, width);
}

void SceneryShapes::AddWireBox(MeshSketch& sketch, glm::vec3 centre, glm::vec3 h, float width) {
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes across the edge: for axis 0 they are 1 and 2. Four sign pairs for each of
        // three axes give the twelve edges.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int su = -1; su <= 1; su += 2)
            for (int sv = -1; sv <= 1; sv += 2) {
                glm::vec3 a(0.0f);
                a[u] = float(su) * h[u];
                a[v] = float(sv) * h[v];
                glm::vec3 b = a;
                a[axis] = -h[axis];
                b[axis] = h[axis];
                // Spread away from the box's middle, so each edge shows its full width outside.
                glm::vec3 side(0.0f);
                side[u] = float(su);
                side[v] = float(sv);
                sketch.AddCrossedLine(centre + a, centre + b, side, width);
            }
    }
}

void SceneryShapes::AddCrossedPath(MeshSketch& sketch, const std::vector<glm::vec3>& points, float width) {
    if (points.size() < 2) return;
    std::vector<glm::vec3> across, axial;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, clamped at both ends. It must
        // not be zero or parallel to z, or the cross product below has no length to normalize.
        const glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        across.push_back(glm::normalize(glm::cross(along, glm::vec3(0.0f, 0.0f, 1.0f))));
        axial.emplace_back(0.0f, 0.0f, 1.0f);
    }
    sketch.AddRibbon(points, across, width, false);
    sketch.AddRibbon(points, axial, width, false);
}

void SceneryShapes::Solid::AddRing(int sides, float radius, float y, float phase) {
    for (int k = 0; k < sides; ++k) {
        const float a = phase + glm::two_pi<float>() * float(k) / float(sides);
        corners.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
}

void SceneryShapes::Solid::AddBand(int sides, int r0, int r1) {
    for (int k = 0; k < sides; ++k) {
        // Wraps round so the last side joins the ring's first corner: with 6 sides, k = 5 gives n
        // = 0.
        const int n = (k + 1) % sides;
        faces.push_back({r0 + k, r0 + n, r1 + n, r1 + k});
    }
}

void SceneryShapes::Solid::AddCone(int sides, int r0, int tip) {
    for (int k = 0; k < sides; ++k) faces.push_back({r0 + k, r0 + (k + 1) % sides, tip});
}

SceneryShapes::SolidMeshes SceneryShapes::BuildSolid(const Solid& solid, float edgeWidth) {
    // The mean of the corners lies inside a convex solid, so it serves as the reference for what
    // faces outwards. At least one corner is needed for the division.
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : solid.corners) centre += c;
    centre /= float(solid.corners.size());

    MeshSketch body, edges;
    std::set<std::pair<int, int>> seen;
    for (const auto& face : solid.faces) {
        std::vector<glm::vec3> corners;
        for (int i : face) corners.push_back(solid.corners[std::size_t(i)]);
        const glm::vec3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (glm::dot(n, corners[0] - centre) < 0.0f) std::reverse(corners.begin(), corners.end());
        body.AddFace(corners);
        for (std::size_t k = 0; k < face.size(); ++k) {
            const int a = face[k], b = face[(k + 1) % face.size()];
            // Neighbouring faces may name a shared edge in either direction; ordering the pair
            // makes (5, 2) and (2, 5) one key, so the edge is drawn once.
            if (!seen.insert(std::minmax(a, b)).second) continue;
            const glm::vec3 pa = solid.corners[std::size_t(a)], pb = solid.corners[std::size_t(b)];
            edges.AddCrossedLine(pa, pb, (pa + pb) * 0.5f - centre, edgeWidth);
        }
    }
    // The solids hold the origin, so the box that starts there is their own.
    return {body.Build(), edges.Build(), MeshUtils::MeshHelper_f::GetBounds(solid.corners).size()};
}

} // namespace Korvane::Content
