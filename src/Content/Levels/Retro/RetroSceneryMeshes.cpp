/*
 * Generates palms, buildings and mountains as plain mesh data. Palms and buildings fill two meshes
 * side by side, a LowPolyMesh for the dark solid and a MeshSketch for the glowing lines, from the
 * same points, so the lines stay on the shape. Mountains are one mesh each: Peaks feeds
 * RidgeHeights, whose row-by-row grid of heights then becomes ring radii in MountainRange or
 * vertical heights in FarRange. Nothing is kept between calls, so equal arguments give equal
 * meshes.
 */
#include "Content/Levels/Retro/RetroSceneryMeshes.h"

#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"
#include "MeshUtils/MeshHelper_f.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr float kRimWidth = 0.45f;
constexpr float kBuildingLineWidth = 6.0f; // readable from the city's distance, thousands of units off
constexpr float kFloorHeight = 45.0f;
constexpr float kBuildingScale = 1.6f; // the whole skyline, so it stands tall on the horizon

// A small deterministic generator: the same seed gives the same peaks on every machine.
class Peaks {
public:
    // The xorshift steps in Next can never leave a state of zero; the + 1 keeps seed 0 away from
    // it. The odd multiplier spreads neighbouring seeds far apart.
    explicit Peaks(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() { // uniform in [0, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dropping 8 bits leaves 24, which a float holds exactly. The largest result is 16777215 /
        // 16777216, so rounding can't bring it up to 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state_;
};

// ---- palms ----------------------------------------------------------------------------------------

struct PalmShape {
    float height, lean, baseRadius, topRadius, frondLength;
    int fronds;
};

// `k` runs from 0 at the root to 1 at the crown. Squaring it in x makes the trunk leave the ground
// upright and bend more towards the top: the tall palm at k = 0.5 is 15 up but only 1.125 across,
// of 4.5 in all.
glm::vec3 TrunkAt(const PalmShape& s, float k) { return {s.lean * k * k, s.height * k, 0.0f}; }

void AddTrunk(LowPolyMesh& mesh, MeshSketch& rim, const PalmShape& s) {
    constexpr int kRings = 9, kSides = 6;
    std::vector<LowPolyMesh::Ring> rings;
    std::vector<glm::vec3> spine, sides;
    for (int r = 0; r < kRings; ++r) {
        const float k = float(r) / float(kRings - 1);
        const glm::vec3 c = TrunkAt(s, k);
        const float radius = s.baseRadius + (s.topRadius - s.baseRadius) * k;
        LowPolyMesh::Ring ring;
        for (int i = 0; i < kSides; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(kSides);
            ring.push_back(c + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * radius);
        }
        rings.push_back(std::move(ring));
        // With six sides a flat face looks along -z, at 0.87 of the radius. The line at the full
        // radius therefore stands a little in front of it instead of sinking in.
        spine.push_back(c + glm::vec3(0, 0, -radius)); // the side the road sees
        sides.emplace_back(1.0f, 0.0f, 0.0f);
    }
    mesh.Loft(rings, true, true);
    rim.AddRibbon(spine, sides, kRimWidth, false);
}

// The spine's height is length * (0.35k - 0.75k²): it peaks near k = 0.23, is back at crown height
// near 0.47 and ends 0.4 of the length below. A frond of 13 drops 5.2 at its tip.
void AddFrond(LowPolyMesh& mesh, MeshSketch& rim, glm::vec3 top, float angle, float length) {
    constexpr int kSteps = 7;
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), out);
    std::vector<glm::vec3> spine, sides;
    for (int i = 0; i <= kSteps; ++i) {
        const float k = float(i) / float(kSteps);
        // Up and out first, then drooping towards its tip.
        spine.push_back(top + out * (length * k) + glm::vec3(0, length * (0.35f * k - 0.75f * k * k), 0));
        sides.push_back(across);
    }
    for (int i = 0; i < kSteps; ++i) {
        // The half width follows half a sine wave, so the leaf closes to a point at both ends and
        // is widest in the middle, about 1.65 for a length of 13.
        const float w0 = length * 0.13f * std::sin(glm::pi<float>() * float(i) / float(kSteps));
        const float w1 = length * 0.13f * std::sin(glm::pi<float>() * float(i + 1) / float(kSteps));
        const glm::vec3 a = spine[i] - across * w0, b = spine[i] + across * w0;
        const glm::vec3 c = spine[i + 1] + across * w1, d = spine[i + 1] - across * w1;
        // Keeps the two faces from lying in the same plane, where they would flicker. Their
        // reference points lie on opposite sides, which turns one up and the other down.
        const glm::vec3 lift(0, 0.15f, 0);
        // Both faces of the leaf, so it reads from below as from above.
        mesh.Quad(a + lift, b + lift, c + lift, d + lift, (spine[i] + spine[i + 1]) * 0.5f - glm::vec3(0, 1, 0));
        mesh.Quad(a, b, c, d, (spine[i] + spine[i + 1]) * 0.5f + glm::vec3(0, 1, 0));
    }
    rim.AddRibbon(spine, sides, kRimWidth, false);
}

// ---- buildings ------------------------------------------------------------------------------------

// A box standing on y = y0 with its edges and floor lines.
void AddTower(LowPolyMesh& body, MeshSketch& edges, float halfX, float halfZ, float y0, float height) {
    body.Box({0, y0 + height * 0.5f, 0}, {halfX, height * 0.5f, halfZ});
    const glm::vec3 c[4] = {{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, {-halfX, 0, halfZ}};
    for (int k = 0; k < 4; ++k) {
        const glm::vec3 corner = c[k], next = c[(k + 1) % 4];
        edges.AddCrossedLine(corner + glm::vec3(0, y0, 0), corner + glm::vec3(0, y0 + height, 0), corner, kBuildingLineWidth);
        // Lines start at the tower's own foot: the upper tier from 120 to 210 gets them at 120,
        // 165 and 210. The 0.1 keeps the last one if the float sum lands slightly high, and the
        // min then puts it back on the roof.
        for (float y = y0; y <= y0 + height + 0.1f; y += kFloorHeight) {
            const float floorY = std::min(y, y0 + height);
            edges.AddCrossedLine(corner + glm::vec3(0, floorY, 0), next + glm::vec3(0, floorY, 0), (corner + next) * 0.5f,
                                 kBuildingLineWidth * 0.7f);
        }
    }
}

// ---- ranges -----------------------------------------------------------------------------------------

// Heights of a grid, smoothed once with their neighbours so single spikes become ridges.
std::vector<float> RidgeHeights(Peaks& peaks, int columns, int rows, bool wrapColumns) {
    // Values are stored row by row, and all are drawn before the smoothing, which must read raw
    // neighbours and not ones already smoothed. Only neighbours in the same row count.
    std::vector<float> raw(std::size_t(columns * rows));
    for (float& h : raw) h = peaks.Next();
    std::vector<float> out(raw.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // A wrapped row joins its last column to its first, so a closed ring shows no step;
            // adding `columns` first avoids a negative remainder. An open row uses the end cell as
            // its own neighbour.
            const int left = wrapColumns ? (c + columns - 1) % columns : std::max(c - 1, 0);
            const int right = wrapColumns ? (c + 1) % columns : std::min(c + 1, columns - 1);
            const auto at = [&](int cc) { return raw[std::size_t(r * columns + cc)]; };
            // Peaks stay sharp: the cell's own value weighs most.
            out[std::size_t(r * columns + c)] = at(c) * 0.6f + (at(left) + at(right)) * 0.2f;
        }
    return out;
}

} // namespace

RetroSceneryMeshes::Palm RetroSceneryMeshes::MakePalm(int variant) {
    const PalmShape shape = variant == 0 ? PalmShape{30.0f, 4.5f, 1.3f, 0.75f, 13.0f, 8}
                                         : PalmShape{23.0f, -3.5f, 1.2f, 0.7f, 11.0f, 7};
    LowPolyMesh mesh;
    MeshSketch rim;
    AddTrunk(mesh, rim, shape);
    const glm::vec3 top = TrunkAt(shape, 1.0f);
    for (int f = 0; f < shape.fronds; ++f) {
        // Variant 1 starts its crown 0.3 of a step round, about 15 degrees with seven fronds. Any
        // variant but 0 gets the second shape, yet its number still sets this turn.
        const float angle = glm::two_pi<float>() * (float(f) + 0.3f * float(variant)) / float(shape.fronds);
        AddFrond(mesh, rim, top, angle, shape.frondLength * (f % 2 == 0 ? 1.0f : 0.82f));
    }
    return {mesh.ToMeshData(), rim.Build(), shape.height};
}

RetroSceneryMeshes::Building RetroSceneryMeshes::MakeBuilding(int variant) {
    LowPolyMesh body;
    MeshSketch edges;
    float height = 0;
    switch (variant) {
    case 0: // slim tower
        // `height` is assigned inside the call and read after the switch. In the stepped tower the
        // mast sets it: 120 + 90 = 210 for the tiers, then up to 290.
        AddTower(body, edges, 22.0f, 22.0f, 0.0f, height = 200.0f);
        break;
    case 1: // broad block
        AddTower(body, edges, 55.0f, 35.0f, 0.0f, height = 110.0f);
        break;
    default: // stepped tower with a mast
        AddTower(body, edges, 40.0f, 40.0f, 0.0f, 120.0f);
        AddTower(body, edges, 24.0f, 24.0f, 120.0f, 90.0f);
        edges.AddCrossedLine({0, 210, 0}, {0, height = 290.0f, 0}, {1, 0, 0}, kBuildingLineWidth);
        break;
    }
    MeshUtils::MeshData_f bodyData = body.ToMeshData(), edgeData = edges.Build();
    // Body, lines and returned height must take the same scale to stay together. Line widths grow
    // as well, from 6 to 9.6, and the slim tower ends up 320 tall.
    MeshUtils::MeshHelper_f::Scale(bodyData, glm::vec3(kBuildingScale));
    MeshUtils::MeshHelper_f::Scale(edgeData, glm::vec3(kBuildingScale));
    return {bodyData, edgeData, height * kBuildingScale};
}

MeshUtils::MeshData_f RetroSceneryMeshes::MountainRange(std::uint32_t seed) {
    constexpr int kAround = 20, kRings = 14;
    Peaks peaks(seed);
    const std::vector<float> h = RidgeHeights(peaks, kAround, kRings, true);
    std::vector<LowPolyMesh::Ring> rings;
    for (int r = 0; r < kRings; ++r) {
        const float k = float(r) / float(kRings - 1);
        const float z = (k - 0.5f) * kRangeLength;
        // Round at the middle, closing to a point at each end.
        const float taper = std::pow(std::sin(glm::pi<float>() * k), 0.7f);
        LowPolyMesh::Ring ring;
        for (int i = 0; i < kAround; ++i) {
            const float a = glm::two_pi<float>() * float(i) / float(kAround);
            // The 0.35 floor keeps valleys from cutting through to the axis: where the taper is 1,
            // radii run from 80.5 up to 230. The index relies on RidgeHeights using kAround as its
            // row length.
            const float radius = kRangeRadius * taper * (0.35f + 0.65f * h[std::size_t(r * kAround + i)]);
            ring.emplace_back(std::cos(a) * std::max(radius, 1.0f), std::sin(a) * std::max(radius, 1.0f), z);
        }
        rings.push_back(std::move(ring));
    }
    LowPolyMesh mesh;
    mesh.Loft(rings, true, true);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f RetroSceneryMeshes::FarRange(std::uint32_t seed) {
    constexpr int kColumns = 48, kRows = 4;
    constexpr float kDepth = 900.0f, kPeak = 900.0f;
    Peaks peaks(seed);
    // 48 faces in a row need 49 corners. The same kColumns + 1 must be the row length in `corner`,
    // or the rows would shear.
    const std::vector<float> h = RidgeHeights(peaks, kColumns + 1, kRows, false);
    auto corner = [&](int c, int r) {
        const float x = (float(c) / float(kColumns) - 0.5f) * kFarRangeWidth;
        const float z = float(r) / float(kRows - 1) * kDepth;
        // The front row rises from the ground; the rows behind carry the peaks.
        const float rowShare = r == 0 ? 0.0f : 0.4f + 0.6f * float(r) / float(kRows - 1);
        // The share is 0, 0.6, 0.8 and 1 from front to back, so the rows can reach 0, 540, 720 and
        // 900.
        return glm::vec3(x, kPeak * rowShare * h[std::size_t(r * (kColumns + 1) + c)], z);
    };
    LowPolyMesh mesh;
    for (int r = 0; r + 1 < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Neighbouring faces ask for the same corners and get the same points, so the wall has
            // no cracks. The quad goes a, b, e, d, round its outline; a, b, d, e would cross over
            // itself.
            const glm::vec3 a = corner(c, r), b = corner(c + 1, r), d = corner(c, r + 1), e = corner(c + 1, r + 1);
            mesh.Quad(a, b, e, d, (a + b + d + e) * 0.25f + glm::vec3(0, -100, 0));
        }
    return mesh.ToMeshData();
}

} // namespace Korvane::Content
