#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

namespace Korvane::Content {

// The Vega theme's scenery, built in code. Arcs are rings in the xy plane around the origin (the
// track's centre line runs along their z axis); obelisks stand along y, centred on the origin.
struct VegaSceneryMeshes {
    static constexpr float kArcRadius = 34.0f;      // spans the road (±17) and the rails (±26)
    static constexpr float kArcDashRadius = 41.0f;

    // The glowing ring: crossed strips around the full circle.
    static MeshUtils::MeshData_f ArcRing();
    // A broken outer ring of short glowing dashes (it spins with the music).
    static MeshUtils::MeshData_f ArcDashes();

    struct Obelisk {
        MeshUtils::MeshData_f body;  // the dark solid, flat-shaded
        MeshUtils::MeshData_f edges; // a glowing line on every edge of the solid
        glm::vec3 size{0.0f};        // the solid's bounding box, for its collider
    };
    // Variant 0: a tapering square shaft with a pyramid tip. Variant 1: a hexagonal crystal pointed
    // at both ends.
    static Obelisk MakeObelisk(int variant);
};

} // namespace Korvane::Content
