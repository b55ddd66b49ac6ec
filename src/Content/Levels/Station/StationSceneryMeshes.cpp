/*
 * Generates the geometry of the Station rooms and decorations from a few constants. The four room
 * builders split a length into the same panels and place their parts on the same octagon, so
 * walls, frames and lights line up only while they share Panels and Corner. Solid parts go through
 * LowPolyMesh, glowing lines through MeshSketch. Each decoration has a body and a matching light
 * mesh whose coordinates are tied by hand.
 */
#include "Content/Levels/Station/StationSceneryMeshes.h"

#include "Content/Meshes/SceneryShapes.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/MeshSketch.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Korvane::Content {
namespace {
constexpr int kSides = 8;
constexpr float kPhase = glm::pi<float>() / 8.0f; // a flat floor and ceiling

// With the phase of 22.5 degrees, corners 1 and 2 lie at 67.5 and 112.5 degrees, equally high,
// which makes wall 1 level. Passing k = 8 gives the same point as corner 0 up to rounding, so
// callers can use k + 1 on the last wall.
glm::vec3 Corner(int k, float radius, float z) {
    const float a = kPhase + glm::two_pi<float>() * float(k) / float(kSides);
    return {radius * std::cos(a), radius * std::sin(a), z};
}

// Rounds to the nearest whole panel, and the callers stretch the step to fit: 240 gives 6 panels
// of 40, while 250 gives 6 of about 41.7. The minimum of 1 keeps a very short room from dividing
// by zero.
int Panels(float length) { return std::max(1, int(std::lround(length / StationSceneryMeshes::kPanelLength))); }

// Wall k runs from corner k to k + 1, anticlockwise from the upper right: 1 is the ceiling, 5 the
// floor. The upper diagonals and the sides open onto space every other panel.
bool IsWindow(int wall, int panel) { return (wall == 0 || wall == 2 || wall == 3 || wall == 7) && panel % 2 == 1; }
} // namespace

MeshUtils::MeshData_f StationSceneryMeshes::RoomWalls(float length) {
    LowPolyMesh mesh;
    const int panels = Panels(length);
    const float step = length / float(panels);
    for (int p = 0; p < panels; ++p) {
        // Panel 0 starts at the far end, -length, and the last one ends at 0. Panel 0 is therefore
        // closed on every wall, and with an even count the panel next to z = 0 has the windows.
        const float z0 = -length + step * float(p), z1 = z0 + step;
        for (int k = 0; k < kSides; ++k) {
            if (IsWindow(k, p)) continue;
            const glm::vec3 a = Corner(k, kRoomRadius, z0), b = Corner(k + 1, kRoomRadius, z0);
            const glm::vec3 c = Corner(k + 1, kRoomRadius, z1), d = Corner(k, kRoomRadius, z1);
            // Seen from inside: the faces turn away from a point beyond the wall.
            const glm::vec3 beyond = (a + c) * 0.5f * glm::vec3(2.0f, 2.0f, 1.0f);
            mesh.Quad(a, b, c, d, beyond);
        }
    }
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f StationSceneryMeshes::RoomFrames(float length) {
    LowPolyMesh mesh;
    const int panels = Panels(length);
    const float step = length / float(panels);
    // The bound is inclusive because n panels have n + 1 joints: 6 panels get 7 frames, including
    // one at each end of the room.
    for (int p = 0; p <= panels; ++p) {
        const float z = -length + step * float(p);
        for (int k = 0; k < kSides; ++k) {
            const glm::vec3 a = Corner(k, kRoomRadius - 3.0f, z), b = Corner(k + 1, kRoomRadius - 3.0f, z);
            const glm::vec3 mid = (a + b) * 0.5f;
            const glm::vec3 along = b - a;
            // Half of the side plus 1.5, so neighbouring beams overlap at the corners instead of
            // leaving a notch. At radius 117 a side is about 89.6 long, which gives a half length
            // of about 46.3.
            const float half = glm::length(along) * 0.5f + 1.5f;
            const glm::quat turn = glm::angleAxis(std::atan2(along.y, along.x), glm::vec3(0, 0, 1));
            mesh.Box(mid, {half, 2.5f, 2.0f}, turn);
        }
    }
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f StationSceneryMeshes::RoomLights(float length) {
    MeshSketch sketch;
    const int panels = Panels(length);
    const float step = length / float(panels);
    // Two lines along the ceiling, broken at every frame, like panel lights.
    for (int p = 0; p < panels; ++p) {
        // Pulling each end in by 4 leaves a strip of 32 in a panel of 40 and keeps it clear of the
        // frames, which reach 2 to either side of a joint.
        const float z0 = -length + step * float(p) + 4.0f, z1 = z0 + step - 8.0f;
        for (float x : {-22.0f, 22.0f}) {
            // The corner radius times cos(22.5 degrees) is the distance to a flat wall, about
            // 110.9 for 120; the lights hang 1 below that.
            const float y = kRoomRadius * std::cos(kPhase) - 1.0f;
            SceneryShapes::AddLine(sketch, {x, y, z0}, {x, y, z1}, 3.0f);
        }
        // The lower corners light the floor's edges.
        for (int k : {5, 6}) {
            const glm::vec3 a = Corner(k, kRoomRadius - 2.0f, z0), b = Corner(k, kRoomRadius - 2.0f, z1);
            SceneryShapes::AddLine(sketch, a, b, 2.0f);
        }
    }
    return sketch.Build();
}

MeshUtils::MeshData_f StationSceneryMeshes::RoomWarnings(float length) {
    MeshSketch sketch;
    // Starting at kPhase with kSides segments makes the ring an octagon with its corners in line
    // with the walls' corners.
    for (float z : {0.0f, -length}) SceneryShapes::AddRingArc(sketch, kRoomRadius - 5.0f, kPhase, kPhase + glm::two_pi<float>(), kSides, 3.5f, true, z);
    return sketch.Build();
}

MeshUtils::MeshData_f StationSceneryMeshes::CrateBody() {
    LowPolyMesh mesh;
    mesh.Box({0, 0, 0}, {4.5f, 3.5f, 6.0f});
    mesh.Box({0, 4.2f, 1.0f}, {3.2f, 0.8f, 3.0f});
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f StationSceneryMeshes::CrateStripes() {
    MeshSketch sketch;
    // Each half size is 0.1 larger than the crate's main box, so the lines stand just off its
    // faces instead of coinciding with them.
    SceneryShapes::AddWireBox(sketch, {0, 0, 0}, {4.6f, 3.6f, 6.1f}, 0.5f);
    return sketch.Build();
}

MeshUtils::MeshData_f StationSceneryMeshes::AntennaBody() {
    LowPolyMesh mesh;
    mesh.Cylinder({0, 0, 0}, {0, 1, 0}, 0.6f, 14.0f, 6);
    mesh.Box({0, -14.0f, 0}, {2.5f, 1.0f, 2.5f});
    // The normal leans upwards from -z by about 22 degrees. Because it is off the y axis, turning
    // the body about y visibly sweeps the dish round.
    mesh.Annulus({0, 8.0f, 0}, glm::normalize(glm::vec3(0, 0.4f, -1)), 1.0f, 6.0f, 12);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f StationSceneryMeshes::AntennaLight() {
    MeshSketch sketch;
    SceneryShapes::AddWireBox(sketch, {0, 14.5f, 0}, {0.8f, 0.8f, 0.8f}, 1.0f);
    return sketch.Build();
}

MeshUtils::MeshData_f StationSceneryMeshes::CablesBody() {
    LowPolyMesh mesh;
    for (int i = 0; i < 3; ++i)
        mesh.Cylinder({float(i - 1) * 2.2f, std::abs(float(i - 1)) * 0.8f, 0}, {0, 0, 1}, 0.8f, 40.0f, 6);
    for (float z : {-36.0f, 0.0f, 36.0f}) mesh.Box({0, 0, z}, {4.2f, 2.0f, 1.0f});
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f StationSceneryMeshes::CablesLight() {
    MeshSketch sketch;
    // The z values repeat those of the clamps in CablesBody, and y = 2.1 lies just above their
    // tops at 2.0. Move both together.
    for (float z : {-36.0f, 0.0f, 36.0f}) SceneryShapes::AddLine(sketch, {-4.3f, 2.1f, z}, {4.3f, 2.1f, z}, 0.8f);
    return sketch.Build();
}

} // namespace Korvane::Content
