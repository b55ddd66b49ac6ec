#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// The Horizon theme's arks, built in code: glowing half-rings in the xy plane across the road (the
// track runs along z) around the origin, upper half; their template stands them on the sea,
// kSeaDepth below the road.
struct HorizonSceneryMeshes {
    static constexpr float kSeaDepth = 40.0f;   // the sea strip's depth below the road
    static constexpr float kArkRadius = 62.0f;  // standing on the sea: its top 22 above the road

    struct Ark {
        MeshUtils::MeshData_f core;  // the bright main band (hot pink)
        MeshUtils::MeshData_f rings; // the finer rings around it (peach)
    };
    // One wide band with a thin ring just outside it and a broken ring of dashes further out.
    static Ark SingleArk();
    // Three nested bands with the gaps between them glowing faintly, like the sun's rim setting.
    static Ark NestedArk();
};

} // namespace Korvane::Content
