#pragma once
#include "MeshUtils/MeshData_f.h"

#include <cstdint>

namespace Korvane::Content {

// The synthwave themes' scenery, built in code. Palms stand on the origin along y; buildings stand
// on the origin along y; mountain ranges lie along z around the origin, round in x and y, so any
// roll about z keeps them a range; the far range is a wall of peaks in the xy plane.
struct RetroSceneryMeshes {
    static constexpr int kPalmVariants = 2;
    static constexpr int kBuildingVariants = 3;
    static constexpr float kRangeLength = 900.0f;
    static constexpr float kRangeRadius = 230.0f;
    static constexpr float kFarRangeWidth = 9000.0f;

    struct Palm {
        MeshUtils::MeshData_f silhouette; // trunk and fronds, flat-shaded
        MeshUtils::MeshData_f rim;        // glowing lines along the trunk and every frond's spine
        float height = 0;
    };
    // Variant 0: a tall trunk leaning one way with eight long fronds; variant 1: a shorter one
    // leaning the other way with seven.
    static Palm MakePalm(int variant);

    struct Building {
        MeshUtils::MeshData_f body;  // the dark solid
        MeshUtils::MeshData_f edges; // glowing lines on its edges and its floors
        float height = 0;
    };
    // Variant 0: a slim tower; 1: a broad block; 2: a stepped tower with a mast.
    static Building MakeBuilding(int variant);

    // A range of jagged peaks around the z axis, tapering to nothing at both ends; quads whose uv
    // spans each face, so a one-cell grid draws its wireframe. The seed picks the peaks.
    static MeshUtils::MeshData_f MountainRange(std::uint32_t seed);
    // The far background: a wide wall of peaks rising from y = 0, centred on x = 0.
    static MeshUtils::MeshData_f FarRange(std::uint32_t seed);
};

} // namespace Korvane::Content
