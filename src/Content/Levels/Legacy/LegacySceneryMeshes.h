#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// The Legacy theme's scenery, built in code. Rings lie in the xy plane around the origin (the track's
// centre line runs along their z axis); orbs are centred on the origin.
struct LegacySceneryMeshes {
    static constexpr float kRingRadius = 30.0f; // around all three strips (±19.5)
    static constexpr int kRingSides = 12;
    static constexpr float kOrbRadius = 6.0f;

    // A faceted ring: crossed glowing strips along a twelve-sided outline.
    static MeshUtils::MeshData_f Ring();
    // A thin round ring just inside it.
    static MeshUtils::MeshData_f RingCore();
    // A faceted orb: an octahedron split once and pushed out onto the sphere, flat-shaded.
    static MeshUtils::MeshData_f Orb();
    // A flat square grid of `cells` × `cells` quads of `cellSize`, centred on the origin, facing up:
    // the wave shader raises it.
    static MeshUtils::MeshData_f WaveSheet(int cells, float cellSize);
};

} // namespace Korvane::Content
