/*
 * Generates the arc and obelisk geometry as mesh data. Arcs are swept into a sketch as pieces of a
 * ring; obelisks are lists of corners joined by index, scaled, and then split into body, edges and
 * box by BuildSolid.
 */
#include "Content/Levels/Vega/VegaSceneryMeshes.h"

#include "Content/Meshes/SceneryShapes.h"

#include <glm/gtc/constants.hpp>


namespace Korvane::Content {
namespace {

constexpr float kRingWidth = 1.3f;
constexpr int kRingPoints = 160;
constexpr int kDashCount = 28;
constexpr float kDashFill = 0.45f; // share of each dash's sector that glows
constexpr float kDashWidth = 0.8f;
constexpr float kEdgeWidth = 1.8f;
constexpr float kObeliskScale = 1.5f; // towering over the road from a few hundred units away

using Solid = SceneryShapes::Solid;

// Corners 0-3 are the base, 4-7 the top of the shaft and 8 the tip. The eighth turn puts corners
// on the diagonals: 8.5 * cos 45° is about 6, hence the 12 units across.
Solid SquareObelisk() {
    Solid s;
    const float quarter = glm::quarter_pi<float>();
    s.AddRing(4, 8.5f, -55.0f, quarter); // base, 12 units across
    s.AddRing(4, 6.0f, 42.0f, quarter);  // top of the shaft
    s.corners.emplace_back(0.0f, 55.0f, 0.0f);
    s.AddBand(4, 0, 4);
    s.AddCone(4, 4, 8);
    s.faces.push_back({0, 1, 2, 3});
    return s;
}

// Corners 0-5 and 6-11 are the two rings, 12 the upper tip and 13 the lower. Cones close both
// ends, so no base face is needed.
Solid HexCrystal() {
    Solid s;
    s.AddRing(6, 7.0f, -34.0f, 0.0f);
    s.AddRing(6, 7.0f, 34.0f, 0.0f);
    s.corners.emplace_back(0.0f, 50.0f, 0.0f);
    s.corners.emplace_back(0.0f, -50.0f, 0.0f);
    s.AddBand(6, 0, 6);
    s.AddCone(6, 6, 12);
    s.AddCone(6, 0, 13);
    return s;
}

} // namespace

MeshUtils::MeshData_f VegaSceneryMeshes::ArcRing() {
    MeshSketch sketch;
    SceneryShapes::AddRingArc(sketch, kArcRadius, 0.0f, glm::two_pi<float>(), kRingPoints, kRingWidth, true);
    return sketch.Build();
}

MeshUtils::MeshData_f VegaSceneryMeshes::ArcDashes() {
    MeshSketch sketch;
    // A sector is 360 / 28, about 12.9 degrees; at radius 41 that is 9.2 units, of which 4.1 glow.
    const float sector = glm::two_pi<float>() / float(kDashCount);
    for (int i = 0; i < kDashCount; ++i)
        SceneryShapes::AddRingArc(sketch, kArcDashRadius, sector * float(i), sector * (float(i) + kDashFill), 4, kDashWidth, false);
    return sketch.Build();
}

VegaSceneryMeshes::Obelisk VegaSceneryMeshes::MakeObelisk(int variant) {
    Solid solid = variant == 0 ? SquareObelisk() : HexCrystal();
    // Scaled before the edges are built, so kEdgeWidth stays 1.8 units whatever the scale.
    for (glm::vec3& c : solid.corners) c *= kObeliskScale;
    return SceneryShapes::BuildSolid(solid, kEdgeWidth);
}

} // namespace Korvane::Content
