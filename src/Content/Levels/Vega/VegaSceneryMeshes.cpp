#include "Content/Levels/Vega/VegaSceneryMeshes.h"

#include "Content/Meshes/MeshSketch.h"
#include "MeshUtils/MeshHelper_f.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr float kRingWidth = 1.3f;
constexpr int kRingPoints = 160;
constexpr int kDashCount = 28;
constexpr float kDashFill = 0.45f; // share of each dash's sector that glows
constexpr float kDashWidth = 0.8f;
constexpr float kEdgeWidth = 1.8f;
constexpr float kObeliskScale = 1.5f; // towering over the road from a few hundred units away

glm::vec3 OnCircle(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle), 0.0f}; }

// Crossed strips along a circular arc: one spread radially (seen head-on), one along z (seen edge-on).
void AddRingArc(MeshSketch& sketch, float radius, float from, float to, int points, float width, bool closed) {
    std::vector<glm::vec3> p, radial, axial;
    const int count = closed ? points : points + 1;
    for (int i = 0; i < count; ++i) {
        const float a = from + (to - from) * float(i) / float(points);
        p.push_back(OnCircle(radius, a));
        radial.push_back(OnCircle(1.0f, a));
        axial.emplace_back(0.0f, 0.0f, 1.0f);
    }
    sketch.AddRibbon(p, radial, width, closed);
    sketch.AddRibbon(p, axial, width, closed);
}

// A convex solid: corners and faces (corner indices, any winding; turned to face outwards).
struct Solid {
    std::vector<glm::vec3> corners;
    std::vector<std::vector<int>> faces;
};

VegaSceneryMeshes::Obelisk Build(const Solid& solid) {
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
            if (!seen.insert(std::minmax(a, b)).second) continue;
            const glm::vec3 pa = solid.corners[std::size_t(a)], pb = solid.corners[std::size_t(b)];
            edges.AddCrossedLine(pa, pb, (pa + pb) * 0.5f - centre, kEdgeWidth);
        }
    }
    // The solids hold the origin, so the box that starts there is their own.
    return {body.Build(), edges.Build(), MeshUtils::MeshHelper_f::GetBounds(solid.corners).size()};
}

// A ring of `sides` corners of `radius` at height y, starting at `phase` radians.
void AddRing(Solid& s, int sides, float radius, float y, float phase) {
    for (int k = 0; k < sides; ++k) {
        const float a = phase + glm::two_pi<float>() * float(k) / float(sides);
        s.corners.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
}

// Side faces between two rings of `sides` corners starting at indices r0 and r1.
void AddBand(Solid& s, int sides, int r0, int r1) {
    for (int k = 0; k < sides; ++k) {
        const int n = (k + 1) % sides;
        s.faces.push_back({r0 + k, r0 + n, r1 + n, r1 + k});
    }
}

// Triangles from a ring of `sides` corners at r0 to the corner `tip`.
void AddCone(Solid& s, int sides, int r0, int tip) {
    for (int k = 0; k < sides; ++k) s.faces.push_back({r0 + k, r0 + (k + 1) % sides, tip});
}

Solid SquareObelisk() {
    Solid s;
    const float quarter = glm::quarter_pi<float>();
    AddRing(s, 4, 8.5f, -55.0f, quarter); // base, 12 units across
    AddRing(s, 4, 6.0f, 42.0f, quarter);  // top of the shaft
    s.corners.emplace_back(0.0f, 55.0f, 0.0f);
    AddBand(s, 4, 0, 4);
    AddCone(s, 4, 4, 8);
    s.faces.push_back({0, 1, 2, 3});
    return s;
}

Solid HexCrystal() {
    Solid s;
    AddRing(s, 6, 7.0f, -34.0f, 0.0f);
    AddRing(s, 6, 7.0f, 34.0f, 0.0f);
    s.corners.emplace_back(0.0f, 50.0f, 0.0f);
    s.corners.emplace_back(0.0f, -50.0f, 0.0f);
    AddBand(s, 6, 0, 6);
    AddCone(s, 6, 6, 12);
    AddCone(s, 6, 0, 13);
    return s;
}

} // namespace

MeshUtils::MeshData_f VegaSceneryMeshes::ArcRing() {
    MeshSketch sketch;
    AddRingArc(sketch, kArcRadius, 0.0f, glm::two_pi<float>(), kRingPoints, kRingWidth, true);
    return sketch.Build();
}

MeshUtils::MeshData_f VegaSceneryMeshes::ArcDashes() {
    MeshSketch sketch;
    const float sector = glm::two_pi<float>() / float(kDashCount);
    for (int i = 0; i < kDashCount; ++i)
        AddRingArc(sketch, kArcDashRadius, sector * float(i), sector * (float(i) + kDashFill), 4, kDashWidth, false);
    return sketch.Build();
}

VegaSceneryMeshes::Obelisk VegaSceneryMeshes::MakeObelisk(int variant) {
    Solid solid = variant == 0 ? SquareObelisk() : HexCrystal();
    for (glm::vec3& c : solid.corners) c *= kObeliskScale;
    return Build(solid);
}

} // namespace Korvane::Content
