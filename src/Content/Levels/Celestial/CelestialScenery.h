#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::LevelModules {
class CelestialContentCreator;
}

namespace Korvane::Content {

// The Celestial theme's tunnel pieces. Each starts at its origin and runs `length` along +z around
// the track's centre line.
struct CelestialScenery {
    static constexpr const char* kRingHallTemplate = "Celestial_RingHall";
    static constexpr const char* kLatticeArchesTemplate = "Celestial_LatticeArches";
    static constexpr double kRingHallLength = 90.0;
    static constexpr double kLatticeArchesLength = 140.0;

    // Concentric gold rings, three pairs along the piece.
    static MeshUtils::MeshData_f HallRings();
    // Fine lines joining the rings lengthwise, all around.
    static MeshUtils::MeshData_f HallLattice();
    // Pointed gold arches standing over the road, four along the piece.
    static MeshUtils::MeshData_f Arches();
    // Crossed lines between neighbouring arches.
    static MeshUtils::MeshData_f ArchLattice();

    static void RegisterTemplates();
    // The creator's tunnel templates and their lengths.
    static void SetScenery(LevelModules::CelestialContentCreator& creator);
};

} // namespace Korvane::Content
