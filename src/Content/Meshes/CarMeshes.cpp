#include "Content/Meshes/CarMeshes.h"

#include "Content/Meshes/LowPolyMesh.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr float kTireHalfWidth = 0.135f;
constexpr float kExhaustX = 0.42f;
constexpr float kExhaustY = 0.30f;

// One body station: a six-sided section, symmetric about x = 0.
struct Station {
    float z;
    float bottomHalf, bottomY; // the sill
    float sideHalf, sideY;     // the widest line, where the stripe runs
    float topHalf, topY;       // the shoulder
};

// A long low nose, the cabin set back, a short raised tail.
constexpr std::array<Station, 8> kBody = {{
    {-2.12f, 0.78f, 0.30f, 0.90f, 0.56f, 0.76f, 0.80f},
    {-1.85f, 0.86f, 0.22f, 0.97f, 0.55f, 0.84f, 0.84f},
    {-1.20f, 0.87f, 0.19f, 0.97f, 0.52f, 0.82f, 0.80f},
    {-0.20f, 0.86f, 0.19f, 0.95f, 0.50f, 0.82f, 0.74f},
    {0.75f, 0.85f, 0.19f, 0.94f, 0.47f, 0.80f, 0.66f},
    {1.45f, 0.83f, 0.20f, 0.92f, 0.43f, 0.76f, 0.58f},
    {1.95f, 0.74f, 0.22f, 0.82f, 0.37f, 0.62f, 0.47f},
    {2.20f, 0.58f, 0.24f, 0.64f, 0.31f, 0.46f, 0.37f},
}};

LowPolyMesh::Ring BodyRing(const Station& s) {
    return {{s.bottomHalf, s.bottomY, s.z}, {s.sideHalf, s.sideY, s.z},   {s.topHalf, s.topY, s.z},
            {-s.topHalf, s.topY, s.z},      {-s.sideHalf, s.sideY, s.z}, {-s.bottomHalf, s.bottomY, s.z}};
}

// The canopy: a trapezoid section from the body's shoulder up to the roof.
struct CanopyStation {
    float z;
    float baseHalf, baseY;
    float roofHalf, roofY;
};

constexpr std::array<CanopyStation, 5> kCanopy = {{
    {-1.25f, 0.72f, 0.80f, 0.52f, 0.86f},
    {-0.65f, 0.76f, 0.77f, 0.55f, 1.10f},
    {0.05f, 0.77f, 0.73f, 0.56f, 1.14f},
    {0.40f, 0.77f, 0.71f, 0.57f, 1.06f},
    {1.05f, 0.76f, 0.63f, 0.62f, 0.66f},
}};

} // namespace

MeshUtils::MeshData_f CarMeshes::Body() {
    std::vector<LowPolyMesh::Ring> rings;
    for (const Station& s : kBody) rings.push_back(BodyRing(s));
    LowPolyMesh mesh;
    mesh.Loft(rings, true, true);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Glass() {
    std::vector<LowPolyMesh::Ring> rings;
    for (const CanopyStation& s : kCanopy)
        rings.push_back({{s.baseHalf, s.baseY, s.z}, {s.roofHalf, s.roofY, s.z}, {-s.roofHalf, s.roofY, s.z},
                         {-s.baseHalf, s.baseY, s.z}});
    LowPolyMesh mesh;
    mesh.Loft(rings, true, true);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Spoiler() {
    LowPolyMesh mesh;
    const glm::quat tilt = glm::angleAxis(glm::radians(-8.0f), glm::vec3(1, 0, 0));
    mesh.Box({0, 1.08f, -1.98f}, {0.88f, 0.025f, 0.19f}, tilt); // the wing
    for (float side : {-1.0f, 1.0f}) {
        mesh.Box({side * 0.50f, 0.95f, -1.95f}, {0.035f, 0.13f, 0.07f});  // strut
        mesh.Box({side * 0.89f, 1.06f, -1.98f}, {0.012f, 0.09f, 0.22f});  // end plate
    }
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Lights() {
    LowPolyMesh mesh;
    // Flank stripes, just proud of the body's widest line from the tail to the nose.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<LowPolyMesh::Ring> rings;
        for (const Station& s : kBody) {
            const float x = side * (s.sideHalf + 0.006f);
            const float inner = side * (s.sideHalf - 0.03f);
            rings.push_back({{x, s.sideY - 0.025f, s.z}, {x, s.sideY + 0.025f, s.z}, {inner, s.sideY, s.z}});
        }
        mesh.Loft(rings, false, false);
    }
    mesh.Box({0, 0.66f, kRearZ - 0.005f}, {0.70f, 0.035f, 0.012f}); // rear light bar
    for (float side : {-1.0f, 1.0f})
        mesh.Box({side * 0.42f, 0.36f, 2.17f}, {0.14f, 0.03f, 0.03f}, // headlights
                 glm::angleAxis(side * glm::radians(12.0f), glm::vec3(0, 1, 0)));
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::ExhaustPipes() {
    LowPolyMesh mesh;
    for (float side : {-1.0f, 1.0f})
        mesh.Cylinder({side * kExhaustX, kExhaustY, kRearZ - 0.02f}, {0, 0, 1}, 0.07f, 0.08f, 8);
    return mesh.ToMeshData();
}

glm::vec3 CarMeshes::ExhaustOutlet(float side) { return {side * kExhaustX, kExhaustY, kRearZ - 0.12f}; }

MeshUtils::MeshData_f CarMeshes::Underglow() {
    MeshUtils::MeshData_f md;
    md.vertices = std::vector<glm::vec3>{{-1.5f, 0.04f, -2.7f}, {-1.5f, 0.04f, 2.6f}, {1.5f, 0.04f, 2.6f}, {1.5f, 0.04f, -2.7f}};
    md.normals = std::vector<glm::vec3>(4, glm::vec3(0, 1, 0));
    md.uv = std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    md.triangles = std::vector<int>{0, 1, 2, 0, 2, 3};
    return md;
}

MeshUtils::MeshData_f CarMeshes::Tire() {
    LowPolyMesh mesh;
    mesh.Cylinder({0, 0, 0}, {1, 0, 0}, kWheelRadius, kTireHalfWidth, 14);
    return mesh.ToMeshData();
}

MeshUtils::MeshData_f CarMeshes::Disk(float side) {
    LowPolyMesh mesh;
    const glm::vec3 normal(side, 0, 0);
    const glm::vec3 face = normal * (kTireHalfWidth + 0.004f);
    mesh.Annulus(face, normal, 0.20f, 0.27f, 14);
    mesh.Cylinder(face, normal, 0.07f, 0.02f, 6); // hub
    // Five spokes: the part that shows the spin.
    for (int k = 0; k < 5; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 5.0f;
        const glm::vec3 dir(0, std::cos(a), std::sin(a));
        const glm::vec3 across(0, -std::sin(a), std::cos(a));
        const glm::vec3 from = face + dir * 0.06f;
        const glm::vec3 to = face + dir * 0.21f;
        mesh.Quad(from - across * 0.035f, to - across * 0.05f, to + across * 0.05f, from + across * 0.035f, face - normal);
    }
    return mesh.ToMeshData();
}

} // namespace Korvane::Content
