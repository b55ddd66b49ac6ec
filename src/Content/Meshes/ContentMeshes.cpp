/*
 * Builds the shapes met during a race from a few constants: solid bodies go through LowPolyMesh as
 * flat facets, and their line work goes through MeshSketch as ribbons. Each body and its lines are
 * separate meshes in the same local space, so they fit together when placed at one position. Both
 * halves of a pair read the same size constants, so a changed size carries over to both.
 */
#include "Content/Meshes/ContentMeshes.h"

#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr int kSides = 6;
constexpr float kGemRadius = 1.5f;
constexpr float kGemLowerHalfHeight = 1.4f;
constexpr float kHaloRadius = 2.7f;
constexpr float kHaloWidth = 0.28f;
constexpr float kWarningWidth = 0.45f;
constexpr float kWallDepth = 1.0f;
constexpr float kWallLineWidth = 1.4f;

// Point i of count on a horizontal circle, starting at +x and stepping towards +z. The turn is a
// fraction of one step. An i equal to count comes back to the start, which lets callers ask for i
// + 1 on the last side.
glm::vec3 Around(float radius, int i, int count, float y, float turn = 0.0f) {
    const float a = glm::two_pi<float>() * (float(i) + turn) / float(count);
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// The corners of the pillar's hexagon at height y, just outside the shaft so its lines show.
std::array<glm::vec3, kSides> PillarRing(float y) {
    std::array<glm::vec3, kSides> ring;
    for (int i = 0; i < kSides; ++i) ring[std::size_t(i)] = Around(ContentMeshes::kPillarRadius * 1.04f, i, kSides, y);
    return ring;
}

} // namespace

MeshUtils::MeshData_f ContentMeshes::Gem() {
    LowPolyMesh gem;
    const glm::vec3 top(0, kGemHalfHeight, 0), bottom(0, -kGemLowerHalfHeight, 0), inside(0.0f);
    for (int i = 0; i < kSides; ++i) {
        // The shared rim sits at y = 0.15, so the upper pyramid is 1.95 high and the lower 1.55.
        // Both can list a and b in the same order, because Triangle flips whichever would face the
        // origin.
        const glm::vec3 a = Around(kGemRadius, i, kSides, 0.15f);
        const glm::vec3 b = Around(kGemRadius, i + 1, kSides, 0.15f);
        gem.Triangle(top, a, b, inside);
        gem.Triangle(bottom, a, b, inside);
    }
    return gem.ToMeshData();
}

MeshUtils::MeshData_f ContentMeshes::GemHalo() {
    constexpr int kPoints = 48;
    std::vector<glm::vec3> points, radial, upright;
    for (int i = 0; i < kPoints; ++i) {
        // The points stop one step short of repeating the first. Both ribbons follow this circle
        // and differ only in the side direction: radial lies flat, upright stands.
        points.push_back(Around(kHaloRadius, i, kPoints, 0.0f));
        radial.push_back(Around(1.0f, i, kPoints, 0.0f));
        upright.emplace_back(0.0f, 1.0f, 0.0f);
    }
    MeshSketch halo;
    halo.AddRibbon(points, radial, kHaloWidth, true);
    halo.AddRibbon(points, upright, kHaloWidth, true);
    return halo.Build();
}

MeshUtils::MeshData_f ContentMeshes::PillarBody() {
    LowPolyMesh body;
    const float half = kPillarHeight * 0.5f;
    body.Cylinder({0, half, 0}, {0, 1, 0}, kPillarRadius, half, kSides);
    // The tip reaches y = 15.2, above kPillarHeight; the inside point at the cap's base makes its
    // facets face up and outward.
    const glm::vec3 tip(0, kPillarHeight + 1.2f, 0), inside(0, kPillarHeight, 0);
    for (int i = 0; i < kSides; ++i)
        body.Triangle(tip, Around(kPillarRadius, i, kSides, kPillarHeight), Around(kPillarRadius, i + 1, kSides, kPillarHeight),
                      inside);
    return body.ToMeshData();
}

MeshUtils::MeshData_f ContentMeshes::PillarWarning() {
    MeshSketch lines;
    auto band = [&](float y) {
        const auto ring = PillarRing(y);
        std::vector<glm::vec3> points(ring.begin(), ring.end()), up(ring.size(), glm::vec3(0, 1, 0));
        lines.AddRibbon(points, up, kWarningWidth, true);
    };
    band(1.0f);
    band(kPillarHeight - 1.0f);
    // A chevron pointing down on each face: from the face's two upper corners to its middle.
    const auto top = PillarRing(kPillarHeight * 0.5f + 2.0f);
    for (int i = 0; i < kSides; ++i) {
        const glm::vec3 a = top[std::size_t(i)], b = top[std::size_t((i + 1) % kSides)];
        // The corners are at y = 9 and the point of the chevron at 6.5, halfway along the face.
        const glm::vec3 mid = (a + b) * 0.5f - glm::vec3(0, 2.5f, 0);
        // Dropping y leaves the face's horizontal outward direction.
        const glm::vec3 out = glm::normalize(glm::vec3(mid.x, 0, mid.z));
        lines.AddCrossedLine(a, mid, out, kWarningWidth);
        lines.AddCrossedLine(mid, b, out, kWarningWidth);
    }
    return lines.Build();
}

MeshUtils::MeshData_f ContentMeshes::WallBody() {
    LowPolyMesh wall;
    // Box takes half sizes, so raising the centre by half the height puts the foot at y = 0.
    wall.Box({0, kWallHeight * 0.5f, 0}, {kWallHalfWidth, kWallHeight * 0.5f, kWallDepth * 0.5f});
    return wall.ToMeshData();
}

MeshUtils::MeshData_f ContentMeshes::WallLines() {
    MeshSketch lines;
    // The slab's face is at z = -0.5; the extra 0.05 holds the lines in front of it.
    const float z = -kWallDepth * 0.5f - 0.05f; // on the face the car sees
    const float x = kWallHalfWidth, h = kWallHeight;
    auto line = [&](glm::vec3 a, glm::vec3 b, glm::vec3 side, float width) {
        const std::array<glm::vec3, 2> points = {a, b}, sides = {side, side};
        lines.AddRibbon(points, sides, width, false);
    };
    const glm::vec3 across(1, 0, 0), up(0, 1, 0);
    line({-x, 0, z}, {-x, h, z}, across, kWallLineWidth * 2.0f);
    line({x, 0, z}, {x, h, z}, across, kWallLineWidth * 2.0f);
    line({-x, h, z}, {x, h, z}, up, kWallLineWidth * 2.0f);
    for (int i = 1; i < 6; ++i) {
        const float y = h * float(i) / 6.0f;
        line({-x, y, z}, {x, y, z}, up, kWallLineWidth * (i == 3 ? 1.5f : 0.6f));
    }
    return lines.Build();
}

} // namespace Korvane::Content
