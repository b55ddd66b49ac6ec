/*
 * Generates the geometry of the two buildings and the gate from boxes, cylinders, lines and
 * ribbons. Solid parts and light parts go into separate meshes, so each can carry its own
 * material. A building starts as a list of blocks; signs or bands are placed to fit them, then
 * each block gets its box and its windows. Nothing here is random, so a variant has the same shape
 * on every run.
 */
#include "Content/Levels/New_Kyoto/New_KyotoSceneryMeshes.h"

#include "Content/Meshes/SceneryShapes.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"

#include <cstdint>
#include <vector>

namespace Korvane::Content {
namespace {
constexpr float kFloorHeight = 7.0f;
constexpr float kWindowBand = 2.6f;
constexpr float kLitFloorsFrom = -80.0f; // lower floors sink into the fog anyway
constexpr int kRunsPerFace = 5;

// A fixed pattern of lit and dark windows: the same building always looks the same.
bool Lit(int variant, int block, int floor, int face, int run) {
    // Each input has its own multiplier, so swapping two of them, such as floor and run, normally
    // gives another pattern. The arithmetic is unsigned, where overflow wraps by definition.
    std::uint32_t h = std::uint32_t(variant) * 73856093u ^ std::uint32_t(block) * 19349663u ^
                      std::uint32_t(floor) * 83492791u ^ std::uint32_t(face) * 2654435761u ^ std::uint32_t(run) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Remainders 0 to 57 are lit and 58 to 99 dark, so about 58 percent of the runs glow.
    return (h % 100) < 58;
}

// An axis-aligned box given by half extents: its top is at centre.y + half.y.
struct Block {
    glm::vec3 centre, half;
};

// Window bands round a block, floor by floor, from kLitFloorsFrom to just below its top.
void AddWindows(MeshSketch& sketch, const Block& b, int variant, int index) {
    // Stops 4 units short of the roof. For the slab, whose top is 250, the limit is 246, so the
    // floors run from -80 to 242, 47 in all.
    const float top = b.centre.y + b.half.y - 4.0f;
    const glm::vec3 up(0, 1, 0);
    int floor = 0;
    for (float y = kLitFloorsFrom; y < top; y += kFloorHeight, ++floor) {
        for (int face = 0; face < 4; ++face) {
            // Faces: +x, -x, +z, -z; each split into runs with a gap between them.
            const bool alongZ = face < 2;
            const float sign = face % 2 == 0 ? 1.0f : -1.0f;
            const float width = alongZ ? b.half.z : b.half.x;
            // The 0.15 lifts the bands off the wall; lying in the same plane, the two surfaces
            // would flicker.
            const float out = (alongZ ? b.half.x : b.half.z) + 0.15f;
            const float runLength = 2.0f * width / float(kRunsPerFace);
            for (int run = 0; run < kRunsPerFace; ++run) {
                if (!Lit(variant, index, floor, face, run)) continue;
                // Trims 0.8 from both ends of a run. With a half width of 20 a run is 8 long: the
                // first spans -19.2 to -12.8 and the next starts at -11.2, a gap of 1.6. A half
                // width of 4 or less would leave a run no length.
                const float a = -width + runLength * float(run) + 0.8f, c = a + runLength - 1.6f;
                glm::vec3 p0, p1;
                if (alongZ) {
                    // Subtracting the centre's y cancels the one in b.centre, so y is an absolute
                    // height and floors line up across stacked blocks.
                    p0 = b.centre + glm::vec3(sign * out, y - b.centre.y, a);
                    p1 = b.centre + glm::vec3(sign * out, y - b.centre.y, c);
                } else {
                    p0 = b.centre + glm::vec3(a, y - b.centre.y, sign * out);
                    p1 = b.centre + glm::vec3(c, y - b.centre.y, sign * out);
                }
                const glm::vec3 points[] = {p0, p1};
                const glm::vec3 sides[] = {up, up};
                sketch.AddRibbon(points, sides, kWindowBand, false);
            }
        }
    }
}

// A vertical sign: a tall glowing bar and short strokes beside it, on the street face at x = face.
void AddSign(MeshSketch& sketch, float faceX, float z, float bottom, float height) {
    // The sign of faceX tells which way is outward: 24 gives 25.5 and -24 gives -25.5.
    const float out = faceX + (faceX > 0 ? 1.5f : -1.5f);
    SceneryShapes::AddLine(sketch, {out, bottom, z}, {out, bottom + height, z}, 1.4f);
    // Each step adds a horizontal stroke and a vertical one above it. With bottom 30 and height
    // 70, y runs from 35 to 89, which makes seven pairs.
    for (float y = bottom + 5.0f; y < bottom + height - 3.0f; y += 9.0f) {
        SceneryShapes::AddLine(sketch, {out, y, z + 2.0f}, {out, y, z + 7.0f}, 1.0f);
        SceneryShapes::AddLine(sketch, {out, y + 3.0f, z + 4.5f}, {out, y + 6.5f, z + 4.5f}, 1.0f);
    }
}

// A rectangle of light round a block at height y.
void AddBand(MeshSketch& sketch, const Block& b, float y) {
    const glm::vec3 h = b.half + glm::vec3(0.4f, 0, 0.4f);
    const glm::vec3 c(b.centre.x, y, b.centre.z);
    const glm::vec3 corners[] = {c + glm::vec3(-h.x, 0, -h.z), c + glm::vec3(h.x, 0, -h.z), c + glm::vec3(h.x, 0, h.z),
                                 c + glm::vec3(-h.x, 0, h.z)};
    // The modulo closes the loop: the fourth line runs from corner 3 back to corner 0.
    for (int k = 0; k < 4; ++k) SceneryShapes::AddLine(sketch, corners[k], corners[(k + 1) % 4], 1.6f);
}

// The x and z arguments are half extents, while bottom and top are heights: 170 to 260 gives a
// centre at 215 and a half height of 45. Bottom must be below top.
Block Spanning(float x, float z, float bottom, float top) {
    return {{0.0f, (bottom + top) * 0.5f, 0.0f}, {x, (top - bottom) * 0.5f, z}};
}
} // namespace

// Any variant other than 0 gives the stepped tower.
New_KyotoSceneryMeshes::Building New_KyotoSceneryMeshes::MakeBuilding(int variant) {
    LowPolyMesh body;
    MeshSketch windows, neon;
    std::vector<Block> blocks;
    if (variant == 0) {
        blocks.push_back(Spanning(24.0f, 20.0f, kBuildingFoot, 250.0f));
        // These are the slab's two x faces, so they must follow its half width of 24.
        for (float x : {-24.0f, 24.0f}) {
            AddSign(neon, x, -14.0f, 30.0f, 70.0f);
            AddSign(neon, x, 6.0f, 130.0f, 45.0f);
        }
    } else {
        blocks.push_back(Spanning(28.0f, 26.0f, kBuildingFoot, 170.0f));
        // Each step starts at the height where the one below ends; keep these pairs equal, or the
        // tower shows a gap.
        blocks.push_back(Spanning(21.0f, 19.0f, 170.0f, 260.0f));
        blocks.push_back(Spanning(13.0f, 12.0f, 260.0f, 330.0f));
        for (const Block& b : blocks) AddBand(neon, b, b.centre.y + b.half.y);
        SceneryShapes::AddLine(neon, {0, 330, 0}, {0, 375, 0}, 1.2f);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        body.Box(blocks[i].centre, blocks[i].half);
        AddWindows(windows, blocks[i], variant, int(i));
    }
    return {body.ToMeshData(), windows.Build(), neon.Build()};
}

MeshUtils::MeshData_f New_KyotoSceneryMeshes::GateBody() {
    LowPolyMesh mesh;
    for (float x : {-31.0f, 31.0f}) mesh.Cylinder({x, 18.0f, 0}, {0, 1, 0}, 2.0f, 24.0f, 8);
    mesh.Box({0, 44.0f, 0}, {44.0f, 2.2f, 3.0f}); // the top beam, overhanging
    mesh.Box({0, 35.0f, 0}, {35.0f, 1.3f, 1.8f}); // the tie beam
    // Spans 36.3 to 42.7, so it rests on the tie beam's top and reaches 0.9 into the top beam,
    // leaving no gap at either end.
    mesh.Box({0, 39.5f, 0}, {2.0f, 3.2f, 1.2f});  // the tablet between them
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f New_KyotoSceneryMeshes::GateNeon() {
    MeshSketch sketch;
    // Runs 0.2 in front of the beam's face at z = -3 and 0.2 below its underside at 41.8, so the
    // beam does not swallow it. The tie beam's line below keeps the same distances.
    SceneryShapes::AddLine(sketch, {-44.0f, 41.6f, -3.2f}, {44.0f, 41.6f, -3.2f}, 1.2f);
    SceneryShapes::AddLine(sketch, {-35.0f, 33.5f, -2.0f}, {35.0f, 33.5f, -2.0f}, 0.9f);
    for (float x : {-28.8f, 28.8f}) SceneryShapes::AddLine(sketch, {x, -4.0f, -2.2f}, {x, 33.0f, -2.2f}, 0.9f);
    return sketch.Build();
}

} // namespace Korvane::Content
