#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

namespace Korvane::Content {

// The Seeker theme's scenery, built in code: the track runs along +z through the origin of the
// arks and cells; tiles lie in their xz plane; monoliths stand along y.
struct SeekerSceneryMeshes {
    static constexpr float kArkHalfWidth = 30.0f; // clears the road (±17) and its four lines
    static constexpr float kArkHeight = 34.0f;
    static constexpr float kCellHalfSize = 36.0f;
    static constexpr float kHexRadius = 7.0f;
    static constexpr float kHexThickness = 0.6f;
    static constexpr glm::vec3 kMonolithHalfSize{7.0f, 90.0f, 2.5f};

    // A square portal over the road: its frame and white corner brackets.
    static MeshUtils::MeshData_f ArkFrame();
    static MeshUtils::MeshData_f ArkCorners();
    // The cage the road runs through: a cube's edges and, inside, a smaller turned one.
    static MeshUtils::MeshData_f CellCage();
    // A flat hexagonal tile (dark) and its glowing rim.
    static MeshUtils::MeshData_f HexTile();
    static MeshUtils::MeshData_f HexRim();
    // A tall dark slab, its edge lines and a band of light across it.
    static MeshUtils::MeshData_f MonolithBody();
    static MeshUtils::MeshData_f MonolithLines();
    // The companion: an octahedron core and its two rings (facing along +z).
    static MeshUtils::MeshData_f SeekerCore();
    static MeshUtils::MeshData_f SeekerRing(float radius);
    // A far band of light across the horizon: u runs up it, so it is brightest at its middle.
    static MeshUtils::MeshData_f HorizonBand(float halfWidth, float height);
};

} // namespace Korvane::Content
