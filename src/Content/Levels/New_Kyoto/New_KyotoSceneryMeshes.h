#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// The New_Kyoto theme's scenery, built in code. Buildings stand along y on their origin (which the
// creator puts at the height of the road) and reach far below it, so the street never shows their
// foot; their faces are axis-aligned, as the creator leaves them unturned. The gate spans the road
// along x, the road running along its z axis.
struct New_KyotoSceneryMeshes {
    static constexpr float kBuildingFoot = -400.0f;

    struct Building {
        MeshUtils::MeshData_f body;    // dark facades
        MeshUtils::MeshData_f windows; // warm lit window bands, some floors dark
        MeshUtils::MeshData_f neon;    // vertical signs and bands
    };
    // Variant 0: a slab with tall signs on its street corners. Variant 1: a stepped tower with a neon
    // band round each step.
    static Building MakeBuilding(int variant);

    static MeshUtils::MeshData_f GateBody();
    static MeshUtils::MeshData_f GateNeon();
};

} // namespace Korvane::Content
