/*
 * Generates the meshes of a car's parts from the measurements in its CarDesign. The body, canopy,
 * wing, lights, exhausts and underglow are laid out in the car's space, while tire and disk are
 * built around the wheel's own centre. Most parts are assembled in a LowPolyMesh, which turns
 * faces outward by itself, so left and right copies can share one formula with a mirrored x. The
 * body's stations must run from tail to nose and not be empty, since the first and last of them
 * place the lights, exhausts and glow.
 */
#include "Content/Meshes/CarMeshes.h"

#include "Content/Meshes/LowPolyMesh.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {

using Station = CarDesign::Station;

// Goes from the right sill up over the shoulders and down to the left sill. Every station gives
// its six corners in this same order, because Loft joins corner k of one ring to corner k of the
// next.
LowPolyMesh::Ring BodyRing(const Station& s) {
    return {{s.bottomHalf, s.bottomY, s.z}, {s.sideHalf, s.sideY, s.z},   {s.topHalf, s.topY, s.z},
            {-s.topHalf, s.topY, s.z},      {-s.sideHalf, s.sideY, s.z}, {-s.bottomHalf, s.bottomY, s.z}};
}

// Shared by the pipes and the outlet point, so the two stay at one height.
float ExhaustY(const CarDesign& car) { return car.body.front().bottomY + 0.1f; }

float WidestSide(const CarDesign& car) {
    float widest = 0;
    for (const Station& s : car.body) widest = std::max(widest, s.sideHalf);
    return widest;
}

} // namespace

MeshUtils::MeshData_f CarMeshes::Body(const CarDesign& car) {
    std::vector<LowPolyMesh::Ring> rings;
    for (const Station& s : car.body) rings.push_back(BodyRing(s));
    LowPolyMesh mesh;
    mesh.Loft(rings, true, true);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Glass(const CarDesign& car) {
    std::vector<LowPolyMesh::Ring> rings;
    for (const CarDesign::CanopyStation& s : car.canopy)
        rings.push_back({{s.baseHalf, s.baseY, s.z}, {s.roofHalf, s.roofY, s.z}, {-s.roofHalf, s.roofY, s.z},
                         {-s.baseHalf, s.baseY, s.z}});
    LowPolyMesh mesh;
    mesh.Loft(rings, true, true);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Spoiler(const CarDesign& car) {
    const CarDesign::Wing& w = car.wing;
    LowPolyMesh mesh;
    const glm::quat tilt = glm::angleAxis(glm::radians(w.tiltDegrees), glm::vec3(1, 0, 0));
    mesh.Box({0, w.y, w.z}, {w.halfSpan, 0.025f, w.halfChord}, tilt); // the wing
    for (float side : {-1.0f, 1.0f}) {
        // The strut hangs from the wing's centre: with a height of 0.4 its middle is 0.2 below and
        // its half height 0.2, so it ends 0.4 below.
        if (w.strutHeight > 0)
            mesh.Box({side * w.halfSpan * 0.57f, w.y - w.strutHeight * 0.5f, w.z + 0.03f}, {0.035f, w.strutHeight * 0.5f, 0.07f});
        mesh.Box({side * (w.halfSpan + 0.01f), w.y - 0.02f, w.z}, {0.012f, 0.09f, w.halfChord + 0.03f}); // end plate
    }
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Lights(const CarDesign& car) {
    LowPolyMesh mesh;
    // Flank stripes, just proud of the body's widest line from the tail to the nose.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<LowPolyMesh::Ring> rings;
        for (const Station& s : car.body) {
            // The stripe's section is a thin triangle: two corners 0.006 outside the flank and one
            // sunk 0.03 inside it, which keeps the strip from lying in the body's surface.
            const float x = side * (s.sideHalf + 0.006f);
            const float inner = side * (s.sideHalf - 0.03f);
            rings.push_back({{x, s.sideY - 0.025f, s.z}, {x, s.sideY + 0.025f, s.z}, {inner, s.sideY, s.z}});
        }
        mesh.Loft(rings, false, false);
    }
    const Station& tail = car.body.front();
    const Station& nose = car.body.back();
    mesh.Box({0, (tail.sideY + tail.topY) * 0.5f, car.rearZ() - 0.005f}, {tail.topHalf * 0.9f, 0.035f, 0.012f}); // rear light bar
    // The sign of the turn follows the side, so both outer ends sweep back towards the tail. The
    // 0.12 minimum takes over when the nose's half width is below about 0.19.
    for (float side : {-1.0f, 1.0f})
        mesh.Box({side * std::max(0.12f, nose.sideHalf * 0.62f), nose.sideY + 0.04f, car.noseZ() - 0.03f}, {0.14f, 0.03f, 0.03f},
                 glm::angleAxis(side * glm::radians(12.0f), glm::vec3(0, 1, 0))); // headlights
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::ExhaustPipes(const CarDesign& car) {
    LowPolyMesh mesh;
    for (float side : {-1.0f, 1.0f})
        mesh.Cylinder({side * car.exhaustX, ExhaustY(car), car.rearZ() - 0.02f}, {0, 0, 1}, 0.07f, 0.08f, 8);
    return mesh.ToMeshData();
}

glm::vec3 CarMeshes::ExhaustOutlet(const CarDesign& car, float side) {
    return {side * car.exhaustX, ExhaustY(car), car.rearZ() - 0.12f};
}

MeshUtils::MeshData_f CarMeshes::Underglow(const CarDesign& car) {
    const float half = WidestSide(car) + 0.55f;
    const float back = car.rearZ() - 0.55f, front = car.noseZ() + 0.4f;
    MeshUtils::MeshData_f md;
    // Written out by hand to fix u at 0 on the left edge and 1 on the right; the quad floats 0.04
    // above the road.
    md.vertices = std::vector<glm::vec3>{{-half, 0.04f, back}, {-half, 0.04f, front}, {half, 0.04f, front}, {half, 0.04f, back}};
    md.normals = std::vector<glm::vec3>(4, glm::vec3(0, 1, 0));
    md.uv = std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    md.triangles = std::vector<int>{0, 1, 2, 0, 2, 3};
    return md;
}

MeshUtils::MeshData_f CarMeshes::Tire(const CarDesign& car) {
    LowPolyMesh mesh;
    mesh.Cylinder({0, 0, 0}, {1, 0, 0}, car.wheelRadius, car.tireHalfWidth, 14);
    return mesh.ToMeshData();
}

// The side also scales the normal, so it has to be exactly +1 or -1.
MeshUtils::MeshData_f CarMeshes::Disk(const CarDesign& car, float side) {
    LowPolyMesh mesh;
    const float r = car.wheelRadius;
    const glm::vec3 normal(side, 0, 0);
    // Lifted 0.004 off the tire's flat end, so the two surfaces do not share a plane and flicker.
    const glm::vec3 face = normal * (car.tireHalfWidth + 0.004f);
    mesh.Annulus(face, normal, r * 0.56f, r * 0.75f, 14);
    mesh.Cylinder(face, normal, r * 0.2f, 0.02f, 6); // hub
    // Five spokes: the part that shows the spin.
    for (int k = 0; k < 5; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 5.0f;
        const glm::vec3 dir(0, std::cos(a), std::sin(a));
        const glm::vec3 across(0, -std::sin(a), std::cos(a));
        // Spokes start at 0.17 r, under the hub's 0.2 r, and end at 0.58 r, past the rim's inner
        // edge at 0.56 r, so no gap shows at either end.
        const glm::vec3 from = face + dir * (r * 0.17f);
        const glm::vec3 to = face + dir * (r * 0.58f);
        mesh.Quad(from - across * (r * 0.1f), to - across * (r * 0.14f), to + across * (r * 0.14f), from + across * (r * 0.1f),
                  face - normal);
    }
    return mesh.ToMeshData();
}

} // namespace Korvane::Content
