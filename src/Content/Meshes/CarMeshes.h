#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>
#include <vector>

namespace Korvane::Content {

// The shape of one car, in the car's space: +z forward, +y up, +x right, the road at y = 0.
// Cars are about 3.6 to 5 units long and 1.9 wide, so three lanes of 14 read as a wide road.
struct CarDesign {
    // One body station: a six-sided section, symmetric about x = 0; listed from the tail forwards.
    struct Station {
        float z;
        float bottomHalf, bottomY; // the sill
        float sideHalf, sideY;     // the widest line, where the stripe runs
        float topHalf, topY;       // the shoulder
    };
    // The canopy: a trapezoid section from the body's shoulder up to the roof.
    struct CanopyStation {
        float z;
        float baseHalf, baseY;
        float roofHalf, roofY;
    };
    struct Wing {
        float y, z;          // the wing's centre
        float halfSpan, halfChord;
        float tiltDegrees;   // negative: the leading edge up
        float strutHeight;   // 0: the wing sits on the body (a lip or a roof spoiler)
    };

    std::string codename;
    std::vector<Station> body;
    std::vector<CanopyStation> canopy;
    Wing wing;
    float wheelRadius, wheelX, frontAxleZ, rearAxleZ, tireHalfWidth;
    float exhaustX;
    glm::vec4 bodyColor, diskColor;

    float rearZ() const { return body.front().z; }
    float noseZ() const { return body.back().z; }
};

// The game's cars, in gallery order: each its own silhouette.
const std::vector<CarDesign>& CarDesigns();

struct CarMeshes {
    static MeshUtils::MeshData_f Body(const CarDesign& car);
    static MeshUtils::MeshData_f Glass(const CarDesign& car);
    static MeshUtils::MeshData_f Spoiler(const CarDesign& car);
    // The bright lines: a stripe along each flank, the rear light bar and the headlights.
    static MeshUtils::MeshData_f Lights(const CarDesign& car);
    static MeshUtils::MeshData_f ExhaustPipes(const CarDesign& car);
    // A flat glow quad under the car, u across it (the glow shader's falloff).
    static MeshUtils::MeshData_f Underglow(const CarDesign& car);
    // Around the wheel's centre; the axle along x.
    static MeshUtils::MeshData_f Tire(const CarDesign& car);
    // Rim and five spokes on the outer face of a wheel; `side` is +1 for the right wheels, -1 for the left.
    static MeshUtils::MeshData_f Disk(const CarDesign& car, float side);
    // The rear exhaust openings, where the exhaust streams start.
    static glm::vec3 ExhaustOutlet(const CarDesign& car, float side);
};

} // namespace Korvane::Content
