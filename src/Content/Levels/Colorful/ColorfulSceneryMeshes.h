#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// The Colorful theme's round toys, smooth-shaded, standing on the origin along y.
struct ColorfulSceneryMeshes {
    // A ball resting on the ground.
    static MeshUtils::MeshData_f Ball(float radius);
    // A ring standing upright on its rim, facing along z.
    static MeshUtils::MeshData_f Donut(float radius, float tube);
    // A round crown on a thin stick.
    static MeshUtils::MeshData_f Lollipop(float height, float crown);
};

} // namespace Korvane::Content
