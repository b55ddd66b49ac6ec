#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

namespace Korvane::Content {

// The default car's low-poly parts, in the car's space: +z forward, +y up, +x right, the road at
// y = 0. About 4.3 units long and 1.9 wide, so three lanes of 14 read as a wide road.
struct CarMeshes {
    static constexpr float kWheelRadius = 0.36f;
    static constexpr float kWheelX = 0.84f;
    static constexpr float kFrontAxleZ = 1.32f;
    static constexpr float kRearAxleZ = -1.28f;
    static constexpr float kRearZ = -2.12f;

    static MeshUtils::MeshData_f Body();
    static MeshUtils::MeshData_f Glass();
    static MeshUtils::MeshData_f Spoiler();
    // The bright lines: a stripe along each flank, the rear light bar and the headlights.
    static MeshUtils::MeshData_f Lights();
    static MeshUtils::MeshData_f ExhaustPipes();
    // A flat glow quad under the car (uv 0..1 for a soft falloff).
    static MeshUtils::MeshData_f Underglow();
    // Around the wheel's centre; the axle along x.
    static MeshUtils::MeshData_f Tire();
    // Rim and five spokes on the outer face of a wheel; `side` is +1 for the right wheels, -1 for the left.
    static MeshUtils::MeshData_f Disk(float side);
    // The rear exhaust openings, where the exhaust streams start.
    static glm::vec3 ExhaustOutlet(float side);
};

} // namespace Korvane::Content
