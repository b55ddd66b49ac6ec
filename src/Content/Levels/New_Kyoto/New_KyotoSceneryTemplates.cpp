/*
 * Turns the generated meshes and the theme's materials into scenery templates, and tells the
 * content creator which templates to place and how densely. Registration only stores builder
 * functions under names; meshes and materials are fetched when a builder runs. The creator
 * receives the same name constants, which ties the two halves together.
 */
#include "Content/Levels/New_Kyoto/New_KyotoSceneryTemplates.h"

#include "Content/Levels/New_Kyoto/New_KyotoMaterials.h"
#include "Content/Levels/New_Kyoto/New_KyotoSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/New_KyotoContentCreator.h"

#include <array>
#include <memory>

namespace Korvane::Content {
namespace {

using M = New_KyotoSceneryMeshes;
using MeshPtr = std::shared_ptr<Engine::Mesh>;

struct BuildingMeshes {
    MeshPtr body, windows, neon;
};

// Both variants are generated on the first call and kept for the rest of the program, so all
// buildings share their meshes. The variant indexes an array without a range check and must be 0
// or 1.
const BuildingMeshes& BuildingMeshesOf(int variant) {
    static const std::array<BuildingMeshes, 2> meshes = [] {
        std::array<BuildingMeshes, 2> out;
        for (int v = 0; v < 2; ++v) {
            const M::Building b = M::MakeBuilding(v);
            out[std::size_t(v)] = {TemplateParts::ToMesh(b.body, "New_Kyoto_BuildingBody"),
                                   TemplateParts::ToMesh(b.windows, "New_Kyoto_BuildingWindows"),
                                   TemplateParts::ToMesh(b.neon, "New_Kyoto_BuildingNeon")};
        }
        return out;
    }();
    return meshes[std::size_t(variant)];
}

// The body and the windows look alike in both variants; only the neon's material and glow colours
// depend on the variant.
void BuildBuilding(Engine::GameObject& root, int variant) {
    TemplateParts::SceneryRoot(root);
    const BuildingMeshes& meshes = BuildingMeshesOf(variant);
    TemplateParts::MeshChild(root, "Body", meshes.body, New_KyotoMaterials::Facade());
    TemplateParts::MeshChild(root, "Windows", meshes.windows, New_KyotoMaterials::Windows());
    // The slab's signs are pink, the tower's bands cyan; both flare on the drops.
    if (variant == 0) {
        auto& neon = TemplateParts::MeshChild(root, "Neon", meshes.neon, New_KyotoMaterials::NeonPink());
        // The dimmer colour comes first and the brighter second, 1.6 and 4.5 in red; the tower's
        // call below keeps that order.
        TemplateParts::Glow(neon, {1.6f, 0.1f, 0.3f}, {4.5f, 0.5f, 1.0f}, 9.0f);
    } else {
        auto& neon = TemplateParts::MeshChild(root, "Neon", meshes.neon, New_KyotoMaterials::NeonCyan());
        TemplateParts::Glow(neon, {0.08f, 1.2f, 1.5f}, {0.6f, 3.6f, 4.5f}, 9.0f);
    }
}

void BuildGate(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    // M::GateBody makes the mesh, while New_KyotoMaterials::GateBody makes the material. The mesh
    // function is a template argument, so it must be known at compile time.
    TemplateParts::MeshChild(root, "Body", TemplateParts::SharedMesh<M::GateBody>("New_Kyoto_GateBody"),
                             New_KyotoMaterials::GateBody());
    auto& neon = TemplateParts::MeshChild(root, "Neon", TemplateParts::SharedMesh<M::GateNeon>("New_Kyoto_GateNeon"),
                                          New_KyotoMaterials::NeonPink());
    TemplateParts::Glow(neon, {2.0f, 0.12f, 0.35f}, {5.0f, 0.6f, 1.2f}, 12.0f);
}

} // namespace

void RegisterNew_KyotoSceneryTemplates() {
    // The lambdas fix the variant, since a builder receives only the root object; BuildGate
    // already has that form.
    Engine::Templates::Register(kNew_KyotoBuilding0Template, [](Engine::GameObject& root) { BuildBuilding(root, 0); });
    Engine::Templates::Register(kNew_KyotoBuilding1Template, [](Engine::GameObject& root) { BuildBuilding(root, 1); });
    Engine::Templates::Register(kNew_KyotoGateTemplate, BuildGate);
}

// Runs for each scene built, from the kit's finish step. The names set here must be those
// registered above, and the gate fills the creator's ark slot.
void SetNew_KyotoScenery(LevelModules::New_KyotoContentCreator& creator) {
    creator.building0_prefab = {kNew_KyotoBuilding0Template};
    creator.building1_prefab = {kNew_KyotoBuilding1Template};
    creator.ark0_prefab = {kNew_KyotoGateTemplate};
    // A building every few car lengths on a random side: a street, not a wall.
    creator.buildingStep = 0.3f;
    creator.buildingOffset_Tmax = 8.0f;
    // A tower centred 70 from the centre line, with its half width of 28, reaches in to 42 and so
    // stays outside the rail lines at 38.5. Wider buildings need a larger minimum.
    creator.buildingOffset_Xmin = 70.0f;
    creator.buildingOffset_Xmax = 150.0f;
}

} // namespace Korvane::Content
