#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::LevelModules {
class RebornContentCreator;
}

namespace Korvane::Content {

// The Reborn theme's tunnel pieces: broken ribs that turn and breathe with the music, so their
// pieces drift apart and fall back into line. Each piece starts at its origin and runs `length`
// along +z around the track's centre line.
struct RebornScenery {
    static constexpr const char* kRibCageTemplate = "Reborn_RibCage";
    static constexpr const char* kSpineTemplate = "Reborn_Spine";
    static constexpr double kRibCageLength = 80.0;
    static constexpr double kSpineLength = 150.0;

    // A whole ring broken into burnt chunks (at z = 0), and the molten seams along its inner face.
    static MeshUtils::MeshData_f RibChunks();
    static MeshUtils::MeshData_f RibSeams();
    // The upper half of a wider ring, broken the same way.
    static MeshUtils::MeshData_f HalfRibChunks();
    static MeshUtils::MeshData_f HalfRibSeams();
    // The glowing spine along the top of the half ribs, the piece's whole length.
    static MeshUtils::MeshData_f SpineLine();

    static void RegisterTemplates();
    static void SetScenery(LevelModules::RebornContentCreator& creator);
};

} // namespace Korvane::Content
