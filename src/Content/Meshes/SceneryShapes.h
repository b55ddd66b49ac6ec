#pragma once
#include "Content/Meshes/MeshSketch.h"
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Korvane::Content {

// Shapes the themes' procedural scenery is drawn with.
struct SceneryShapes {
    // Crossed strips along a circular arc around the z axis at depth z, angles in radians: one spread
    // radially (seen head-on), one along z (seen edge-on).
    static void AddRingArc(MeshSketch& sketch, float radius, float from, float to, int points, float width,
                           bool closed, float z = 0.0f);

    // Crossed strips along an open path in a plane of constant z: one spread across the path within
    // that plane (seen head-on from along z), one along z (seen edge-on).
    static void AddCrossedPath(MeshSketch& sketch, const std::vector<glm::vec3>& points, float width);

    // A straight glowing line from a to b.
    static void AddLine(MeshSketch& sketch, glm::vec3 a, glm::vec3 b, float width);
    // The twelve edges of the box of `halfSize` around `centre`.
    static void AddWireBox(MeshSketch& sketch, glm::vec3 centre, glm::vec3 halfSize, float width);

    // A convex solid: corners and faces (corner indices, any winding; turned to face outwards).
    struct Solid {
        std::vector<glm::vec3> corners;
        std::vector<std::vector<int>> faces;

        // A ring of `sides` corners of `radius` at height y, starting at `phase` radians.
        void AddRing(int sides, float radius, float y, float phase);
        // Side faces between two rings of `sides` corners starting at indices r0 and r1.
        void AddBand(int sides, int r0, int r1);
        // Triangles from a ring of `sides` corners at r0 to the corner `tip`.
        void AddCone(int sides, int r0, int tip);
    };
    struct SolidMeshes {
        MeshUtils::MeshData_f body;  // the solid, flat-shaded
        MeshUtils::MeshData_f edges; // a glowing line on every edge of the solid
        glm::vec3 size{0.0f};        // the solid's bounding box, for its collider
    };
    static SolidMeshes BuildSolid(const Solid& solid, float edgeWidth);
};

} // namespace Korvane::Content
