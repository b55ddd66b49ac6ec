#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

namespace Korvane::Content {

// The DistantLands theme's scenery, built in code. The gate stands across the road in the xy plane
// (the track runs along z) with its feet buried in the sand; a ground piece is a field of dunes from
// z = 0 to kGroundLength whose shape repeats every kGroundLength, so pieces laid end to end join.
struct DistantLandsSceneryMeshes {
    static constexpr float kGateHalfSpan = 26.0f; // pillar centres, beside the road's kerbs
    static constexpr float kGateHeight = 39.0f;   // top of the lintel above the road
    static constexpr float kGroundLength = 480.0f;
    static constexpr float kGroundHalfWidth = 2400.0f;
    static constexpr float kGroundLevel = -23.0f; // the troughs; crests rise about 16 above

    struct Gate {
        MeshUtils::MeshData_f stone;  // drums and beams of worn sandstone, flat-shaded
        MeshUtils::MeshData_f inlays; // glowing turquoise lines and the sun glyph on the lintel
        glm::vec3 size{0.0f};
    };
    static Gate StoneGate();
    // Flat-shaded dunes with their sand colours (lighter on the crests).
    static MeshUtils::MeshData_f DuneTile();
    // The sand's height at (x, z) of a piece.
    static float DuneHeight(float x, float z);
};

} // namespace Korvane::Content
