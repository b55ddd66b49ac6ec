#pragma once
#include "Content/Meshes/SceneryShapes.h"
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

    using Obelisk = SceneryShapes::SolidMeshes; // the dark solid, its glowing edges and its box
    // Variant 0: a tapering square shaft with a pyramid tip. Variant 1: a hexagonal crystal pointed
    // at both ends.
    static Obelisk MakeObelisk(int variant);
};

} // namespace Korvane::Content
