#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// The race content's shapes, built in code, each centred on the origin with y up and z along the
// track. Told apart by outline alone: a small floating gem with a ring around it (collect), a tall
// six-sided column with chevron bands (avoid), a wide framed wall (the end).
struct ContentMeshes {
    static constexpr float kGemHalfHeight = 2.1f;
    static constexpr float kPillarHeight = 14.0f;
    static constexpr float kPillarRadius = 2.2f;
    static constexpr float kWallHalfWidth = 70.0f;
    static constexpr float kWallHeight = 60.0f;

    // A faceted gem: two hexagonal pyramids, the upper one taller.
    static MeshUtils::MeshData_f Gem();
    // Glowing crossed strips around the gem, flat and upright, so it reads from any side.
    static MeshUtils::MeshData_f GemHalo();
    // The column: a hexagonal shaft from y = 0 with a low pointed cap.
    static MeshUtils::MeshData_f PillarBody();
    // Glowing bands near its foot and top and a downward chevron on every face.
    static MeshUtils::MeshData_f PillarWarning();
    // A dark slab standing on y = 0 across x, facing along z.
    static MeshUtils::MeshData_f WallBody();
    // Its glowing frame and horizontal lines.
    static MeshUtils::MeshData_f WallLines();
};

} // namespace Korvane::Content
