/*
 * Builds the theme's two kinds of geometry, the stone gate and the dune tile. StoneGate lets a
 * Mason place slightly irregular blocks into one stone mesh, and draws the glowing lines and suns
 * into sketches that become a second mesh. DuneTile samples DuneHeight on a grid and gives each
 * triangle its own normal and colour. DuneHeight depends on nothing but x and z, which is why
 * tiles laid end to end agree along their shared edge.
 */
#include "Content/Levels/DistantLands/DistantLandsSceneryMeshes.h"

#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"
#include "Content/Meshes/SceneryShapes.h"
#include "MeshUtils/MeshHelper_f.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <random>

namespace Korvane::Content {
namespace {

using Self = DistantLandsSceneryMeshes;
// DuneHeight can fall to -23 - 1.2 = -24.2, so this has to stay below that or the feet would show.
constexpr float kBuried = -36.0f; // the pillars' feet, under the deepest trough
constexpr float kPillarHalf = 3.6f;
constexpr float kLintelY = 34.5f;
constexpr float kInlayWidth = 0.7f;
constexpr float kCellX = 60.0f;
constexpr float kDuneHeight = 15.0f;
constexpr int kRowsZ = 12;

// Worn stone: each block a little off its neighbours in size, place and turn. A fixed seed keeps
// every gate the same.
class Mason {
public:
    // Keeps a reference, so the mesh must outlive the mason. Blocks draw from one random sequence,
    // so adding or reordering a Block call changes the wear of those after it.
    explicit Mason(LowPolyMesh& stone) : stone_(stone), random_(17) {}
    // Height is left exact, in both place and size, so that stacked blocks keep their spacing;
    // only x, z and the turn vary. `wear` must not be negative, since the distribution needs its
    // lower bound first.
    void Block(glm::vec3 centre, glm::vec3 half, float wear) {
        const glm::vec3 jitter(Uniform(-wear, wear), 0.0f, Uniform(-wear, wear));
        const glm::vec3 size = half * glm::vec3(Uniform(0.92f, 1.06f), 1.0f, Uniform(0.9f, 1.06f));
        const glm::quat turn = glm::angleAxis(glm::radians(Uniform(-5.0f, 5.0f)), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(Uniform(-1.5f, 1.5f)), glm::vec3(0, 0, 1));
        stone_.Box(centre + jitter, size, turn);
    }

private:
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    LowPolyMesh& stone_;
    std::minstd_rand random_;
};

void Pillar(Mason& mason, float x) {
    float y = kBuried;
    const float drums[] = {14.0f, 9.0f, 8.0f, 7.5f, 8.5f, 7.0f, 6.5f};
    for (float h : drums) {
        // Taking 0.15 off the half-height leaves a joint of 0.3 between drums: the first, 14 high,
        // fills -35.85 to -22.15 before its slight lean.
        mason.Block({x, y + h * 0.5f, 0.0f}, {kPillarHalf, h * 0.5f - 0.15f, kPillarHalf}, 0.45f);
        y += h;
    }
}

} // namespace

Self::Gate DistantLandsSceneryMeshes::StoneGate() {
    LowPolyMesh stone;
    Mason mason(stone);
    Pillar(mason, -kGateHalfSpan);
    Pillar(mason, kGateHalfSpan);
    mason.Block({0.0f, kLintelY, 0.0f}, {kGateHalfSpan + 7.0f, 2.7f, 4.2f}, 0.2f);
    mason.Block({1.5f, kLintelY + 3.6f, 0.0f}, {kGateHalfSpan + 3.0f, 1.0f, 3.4f}, 0.3f);
    mason.Block({0.0f, 26.0f, 0.0f}, {kGateHalfSpan - kPillarHalf, 1.3f, 2.6f}, 0.1f);
    mason.Block({-kGateHalfSpan - 8.0f, kLintelY - 3.0f, 0.0f}, {2.0f, 1.2f, 3.0f}, 0.3f); // a fallen chip

    MeshSketch inlays;
    // The pillars' inner faces lie nominally at 26 - 3.6 = 22.4; the lines sit 0.05 nearer the
    // road so the two surfaces do not coincide.
    const float face = kGateHalfSpan - kPillarHalf - 0.05f;
    for (float side : {-1.0f, 1.0f})
        for (float z : {-1.6f, 1.6f})
            inlays.AddCrossedLine({side * face, -2.0f, z}, {side * face, 24.0f, z}, {0, 0, 1}, kInlayWidth);
    MeshSketch glyphs; // a sun on each face of the lintel
    for (float z : {-4.3f, 4.3f}) {
        inlays.AddCrossedLine({-kGateHalfSpan - 5.0f, kLintelY - 1.2f, z}, {kGateHalfSpan + 5.0f, kLintelY - 1.2f, z},
                              {0, 1, 0}, kInlayWidth);
        SceneryShapes::AddRingArc(glyphs, 1.6f, 0.0f, glm::two_pi<float>(), 24, 0.6f, true, z);
    }
    MeshUtils::MeshData_f sun = glyphs.Build();
    // The arcs are drawn around the origin and then lifted to the lintel. They have a sketch of
    // their own because this shift would otherwise move the straight lines too.
    MeshUtils::MeshHelper_f::Translate(sun, {0.0f, kLintelY + 0.4f, 0.0f});
    std::vector<int> parts;
    const std::vector<MeshUtils::MeshData_f> lines = {inlays.Build(), std::move(sun)};
    MeshUtils::MeshData_f md = stone.ToMeshData();
    // Measured before the mesh is moved into the result, and from the stone alone, without the
    // inlays.
    const glm::vec3 size = MeshUtils::MeshHelper_f::GetBounds(*md.vertices).size();
    return {std::move(md), MeshUtils::MeshHelper_f::Combine(lines, parts), size};
}

// The factors 2 and 7 must stay whole numbers: from z = 0 to 480 the phases then advance by full
// turns, and both ends get the same height. Heights range from -24.2 to -23 + 15 + 1.2 = -6.8.
float DistantLandsSceneryMeshes::DuneHeight(float x, float z) {
    const float tau = glm::two_pi<float>();
    // Whole waves along z, so the field repeats every piece; long crests that wander across x.
    const float phase = tau * 2.0f * z / kGroundLength + 0.0035f * x + 1.6f * std::sin(0.0013f * x + 0.7f);
    // The base stays within 0 to 1, so the fractional power is defined. It flattens the troughs
    // and narrows the crests: the midpoint 0.5 drops to about 0.29.
    const float ridge = std::pow(0.5f + 0.5f * std::sin(phase), 1.8f);
    const float ripple = std::sin(tau * 7.0f * z / kGroundLength + 0.021f * x);
    return kGroundLevel + kDuneHeight * ridge + 1.2f * ripple;
}

MeshUtils::MeshData_f DistantLandsSceneryMeshes::DuneTile() {
    MeshUtils::MeshData_f md;
    auto& vertices = md.vertices.emplace();
    auto& normals = md.normals.emplace();
    auto& uv = md.uv.emplace();
    auto& colors = md.colors.emplace();
    auto& triangles = md.triangles.emplace();
    // 4800 / 60 gives 80 columns. A cell width that does not divide the full width would be cut to
    // fewer columns, and the tile would end short on the positive x side.
    const int columns = int(2.0f * kGroundHalfWidth / kCellX);
    const float cellZ = kGroundLength / float(kRowsZ);
    const glm::vec3 trough(0.42f, 0.24f, 0.13f), crest(0.9f, 0.62f, 0.36f);
    auto corner = [](float x, float z) { return glm::vec3(x, DuneHeight(x, z), z); };
    auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        // The y part of this cross product is 60 x 40 = 2400 whatever the heights, so normalize
        // never meets a zero vector.
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        // The ripple can carry a face just past either end of the ridge's range, hence the clamp.
        // A mean height of -15.5 gives 7.5 / 15 = 0.5, halfway between the two colours.
        const float lift = glm::clamp(((a.y + b.y + c.y) / 3.0f - kGroundLevel) / kDuneHeight, 0.0f, 1.0f);
        const glm::vec4 colour(glm::mix(trough, crest, lift), 1.0f);
        for (const glm::vec3& p : {a, b, c}) {
            // Corners are not shared between triangles, because each face has its own normal and
            // colour; sharing them would smooth the facets away.
            triangles.push_back(int(vertices.size()));
            vertices.push_back(p);
            normals.push_back(n);
            uv.emplace_back(p.x / kCellX, p.z / cellZ);
            colors.push_back(colour);
        }
    };
    for (int i = 0; i < columns; ++i) {
        const float x0 = -kGroundHalfWidth + kCellX * float(i), x1 = x0 + kCellX;
        for (int k = 0; k < kRowsZ; ++k) {
            const float z0 = cellZ * float(k), z1 = z0 + cellZ;
            const glm::vec3 a = corner(x0, z0), b = corner(x0, z1), c = corner(x1, z1), d = corner(x1, z0);
            face(a, b, c); // wound so the faces look up
            face(a, c, d);
        }
    }
    return md;
}

} // namespace Korvane::Content
