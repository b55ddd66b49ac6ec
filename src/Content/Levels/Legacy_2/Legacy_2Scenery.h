#pragma once
#include "Content/Meshes/SceneryShapes.h"
#include "MeshUtils/MeshData_f.h"

namespace Korvane::LevelModules {
class Legacy_2ContentCreator;
}

namespace Korvane::Content {

// The Legacy_2 theme's scenery: arks (glowing half-rings standing over the road on two pylons) and
// polyhedra floating around the track, turning with the music.
struct Legacy_2Scenery {
    static constexpr const char* kArkTemplate = "Legacy_2_Ark";
    static constexpr const char* kHedraTemplate = "Legacy_2_Hedra";
    static constexpr float kArkRadius = 52.0f;
    static constexpr float kHedraClearance = 34.0f; // the nearest a polyhedron floats to the centre line
    static constexpr float kHedraMaxRadius = 150.0f;

    // The ark's half-ring in the xy plane, feet below the road.
    static MeshUtils::MeshData_f ArkRing();
    static MeshUtils::MeshData_f ArkInnerRing();
    static MeshUtils::MeshData_f ArkPylons();
    // Variant 0: an octahedron; 1: an icosahedron. Centred on the origin.
    static SceneryShapes::SolidMeshes Hedron(int variant);

    static void RegisterTemplates();
    static void SetScenery(LevelModules::Legacy_2ContentCreator& creator);
};

} // namespace Korvane::Content
