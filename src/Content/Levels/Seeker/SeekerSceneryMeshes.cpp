/*
 * Generates the Seeker scenery geometry from the size constants in the header. Glowing parts are
 * gathered as lines and ribbons in a MeshSketch, while solid bodies are made with LowPolyMesh.
 * Each method starts from an empty builder and returns its own mesh data, so the methods share no
 * state and can be called in any order. Parts that belong together, such as a tile and its rim,
 * line up because they use the same constants and helper.
 */
#include "Content/Levels/Seeker/SeekerSceneryMeshes.h"

#include "Content/Meshes/SceneryShapes.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"
#include "MeshUtils/MeshHelper_f.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {
constexpr float kFrameWidth = 1.2f;
constexpr float kCornerLength = 7.0f;
constexpr float kFloor = -4.0f; // the portal's foot, below the road's rim

// Corner 0 lies on the x axis and the others follow at 60 degree steps, so the hexagon measures 2
// × radius along x but only √3 × radius along z. The first point is not repeated at the end;
// whoever uses the ring has to close it.
std::vector<glm::vec3> Hexagon(float radius, float y) {
    std::vector<glm::vec3> ring;
    for (int k = 0; k < 6; ++k) {
        const float a = glm::two_pi<float>() * float(k) / 6.0f;
        ring.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
    return ring;
}
} // namespace

MeshUtils::MeshData_f SeekerSceneryMeshes::ArkFrame() {
    MeshSketch sketch;
    const float w = kArkHalfWidth, h = kArkHeight;
    const glm::vec3 corners[] = {{-w, kFloor, 0}, {-w, h, 0}, {w, h, 0}, {w, kFloor, 0}};
    // Four corners give three segments, two posts and the top bar. The foot stays open, so no bar
    // crosses the road.
    for (int i = 0; i < 3; ++i) SceneryShapes::AddLine(sketch, corners[i], corners[i + 1], kFrameWidth);
    // A thinner inner frame a step back gives the portal depth.
    const float inset = 3.0f;
    // With the inset of 3 the posts stand at ±27 and the bar at 31, still clear of the road.
    const glm::vec3 inner[] = {{-w + inset, kFloor, -4}, {-w + inset, h - inset, -4}, {w - inset, h - inset, -4}, {w - inset, kFloor, -4}};
    for (int i = 0; i < 3; ++i) SceneryShapes::AddLine(sketch, inner[i], inner[i + 1], kFrameWidth * 0.5f);
    return sketch.Build();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::ArkCorners() {
    MeshSketch sketch;
    // The brackets sit 2 units outside the frame, at ±32 and 36 high. With arms of 7 they run
    // inwards to ±25 and down to 29.
    const float w = kArkHalfWidth + 2.0f, h = kArkHeight + 2.0f, l = kCornerLength;
    for (float sx : {-1.0f, 1.0f}) {
        SceneryShapes::AddLine(sketch, {sx * w, h, 0}, {sx * (w - l), h, 0}, kFrameWidth * 1.4f);
        SceneryShapes::AddLine(sketch, {sx * w, h, 0}, {sx * w, h - l, 0}, kFrameWidth * 1.4f);
    }
    return sketch.Build();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::CellCage() {
    MeshSketch sketch;
    const float s = kCellHalfSize;
    SceneryShapes::AddWireBox(sketch, {0, 0, 0}, {s, s, s}, 1.0f);
    MeshSketch inner;
    SceneryShapes::AddWireBox(inner, {0, 0, 0}, {s * 0.55f, s * 0.55f, s * 0.55f}, 0.6f);
    // Rotate turns a whole mesh, so the inner box is built apart and joined to the outer one
    // afterwards. Its half size is 19.8; turned by 45 degrees its corners reach about 28, still
    // inside the outer 36.
    MeshUtils::MeshData_f turned = inner.Build();
    MeshUtils::MeshHelper_f::Rotate(turned, glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 0, 1)));
    MeshUtils::MeshData_f outer = sketch.Build();
    const MeshUtils::MeshData_f parts[] = {outer, turned};
    std::vector<int> indexes;
    return MeshUtils::MeshHelper_f::Combine(parts, indexes);
}

MeshUtils::MeshData_f SeekerSceneryMeshes::HexTile() {
    LowPolyMesh mesh;
    const std::vector<LowPolyMesh::Ring> rings = {Hexagon(kHexRadius, -kHexThickness * 0.5f),
                                                  Hexagon(kHexRadius, kHexThickness * 0.5f)};
    mesh.Loft(rings, true, true);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::HexRim() {
    MeshSketch sketch;
    // The rim lies at 0.35, just above the tile's top face at 0.3, because coplanar surfaces would
    // flicker. Its radius of 6.44 keeps it inside the tile's edge.
    const auto ring = Hexagon(kHexRadius * 0.92f, kHexThickness * 0.5f + 0.05f);
    std::vector<glm::vec3> outward;
    // Dropping y before normalising makes the directions horizontal, so the ribbon lies flat on
    // the tile.
    for (const glm::vec3& p : ring) outward.push_back(glm::normalize(p * glm::vec3(1, 0, 1)));
    sketch.AddRibbon(ring, outward, 0.9f, true);
    return sketch.Build();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::MonolithBody() {
    LowPolyMesh mesh;
    mesh.Box({0, 0, 0}, kMonolithHalfSize);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::MonolithLines() {
    MeshSketch sketch;
    // The extra 0.1 lifts the lines off the body's faces, which would otherwise coincide with
    // them. The light band sits at 0.33 of the half height, about 30 above the centre, or two
    // thirds of the way from foot to top.
    const glm::vec3 h = kMonolithHalfSize + glm::vec3(0.1f);
    SceneryShapes::AddWireBox(sketch, {0, 0, 0}, h, 1.6f);
    // A band of light across each wide face, two thirds up.
    for (float sz : {-1.0f, 1.0f})
        SceneryShapes::AddLine(sketch, {-h.x, h.y * 0.33f, sz * h.z}, {h.x, h.y * 0.33f, sz * h.z}, 2.4f);
    return sketch.Build();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::SeekerCore() {
    LowPolyMesh mesh;
    const float r = 2.2f;
    const glm::vec3 top{0, r * 1.4f, 0}, bottom{0, -r * 1.4f, 0};
    const glm::vec3 ring[] = {{r, 0, 0}, {0, 0, r}, {-r, 0, 0}, {0, 0, -r}};
    // The remainder closes the ring: at k = 3 the last corner pairs with corner 0. Two fans of
    // four make eight faces, with the tips at ±3.08 against a ring radius of 2.2.
    for (int k = 0; k < 4; ++k) {
        mesh.Triangle(top, ring[k], ring[(k + 1) % 4], {0, 0, 0});
        mesh.Triangle(bottom, ring[k], ring[(k + 1) % 4], {0, 0, 0});
    }
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::SeekerRing(float radius) {
    MeshSketch sketch;
    SceneryShapes::AddRingArc(sketch, radius, 0.0f, glm::two_pi<float>(), 48, 0.5f, true);
    // Four ticks, so the ring's roll shows.
    for (int k = 0; k < 4; ++k) {
        // The ticks stand at 0, 90, 180 and 270 degrees and reach 2 beyond the ring: the small
        // ring's end at 7, inside the large ring's 9.
        const float a = glm::half_pi<float>() * float(k);
        const glm::vec3 d(std::cos(a), std::sin(a), 0);
        SceneryShapes::AddLine(sketch, d * radius, d * (radius + 2.0f), 0.7f);
    }
    return sketch.Build();
}

MeshUtils::MeshData_f SeekerSceneryMeshes::HorizonBand(float halfWidth, float height) {
    MeshSketch sketch;
    // The centre line is raised by half the height, so the band stands on y = 0 and is not centred
    // on it.
    const glm::vec3 points[] = {{-halfWidth, height * 0.5f, 0}, {halfWidth, height * 0.5f, 0}};
    const glm::vec3 sides[] = {{0, 1, 0}, {0, 1, 0}};
    sketch.AddRibbon(points, sides, height, false);
    return sketch.Build();
}

} // namespace Korvane::Content
