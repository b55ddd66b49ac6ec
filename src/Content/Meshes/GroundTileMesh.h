#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// A ground tile's floor: a flat rectangle facing up at height y, `width` across x (centred) and
// `length` along z, ending at z = 0. A tile stands at the far end of the cell it covers, so the
// observer leaves it behind as it passes that end. uv spans the whole tile.
MeshUtils::MeshData_f GroundTileMesh(float width, float length, float y);

} // namespace Korvane::Content
