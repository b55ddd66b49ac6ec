/*
 * Wraps the DistantLands meshes and materials into two templates, the gate and the dune ground.
 * The register function ties each builder to a name, and SetDistantLandsScenery gives the creator
 * the same names, so the templates must be registered before they are looked up. Meshes are made
 * on first use and then shared by later pieces.
 */
#include "Content/Levels/DistantLands/DistantLandsSceneryTemplates.h"

#include "Content/Levels/DistantLands/DistantLandsMaterials.h"
#include "Content/Levels/DistantLands/DistantLandsSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "LevelModules/DistantLandsContentCreator.h"

#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

struct GateMeshes {
    MeshPtr stone, inlays;
};

const GateMeshes& Gate() {
    static const GateMeshes meshes = [] {
        // One StoneGate call supplies both meshes, so stone and inlays come from the same gate and
        // line up.
        const auto gate = DistantLandsSceneryMeshes::StoneGate();
        return GateMeshes{TemplateParts::ToMesh(gate.stone, "DistantLands_GateStone"),
                          TemplateParts::ToMesh(gate.inlays, "DistantLands_GateInlays")};
    }();
    return meshes;
}

const MeshPtr& Dunes() {
    static const MeshPtr mesh = TemplateParts::ToMesh(DistantLandsSceneryMeshes::DuneTile(), "DistantLands_Dunes");
    return mesh;
}

void BuildGate(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    // Stone and inlays are separate children because they wear different materials and only the
    // inlays react to the music.
    TemplateParts::MeshChild(root, "Stone", Gate().stone, DistantLandsMaterials::Stone());
    auto& inlays = TemplateParts::MeshChild(root, "Inlays", Gate().inlays, DistantLandsMaterials::Inlay());
    // The old lines wake with the music: faint in calm passages, blazing on a drop.
    TemplateParts::Glow(inlays, {0.08f, 0.7f, 0.65f}, {0.7f, 3.6f, 3.2f}, 10.0f);
}

void BuildGround(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    TemplateParts::MeshChild(root, "Dunes", Dunes(), DistantLandsMaterials::Sand());
}

} // namespace

void RegisterDistantLandsSceneryTemplates() {
    Engine::Templates::Register(kDistantLandsGateTemplate, BuildGate);
    Engine::Templates::Register(kDistantLandsGroundTemplate, BuildGround);
}

void SetDistantLandsScenery(LevelModules::DistantLandsContentCreator& creator) {
    // The gate fills the creator's tunnel slot.
    creator.tunnel_prefab = {kDistantLandsGateTemplate};
    creator.ground_prefab = {kDistantLandsGroundTemplate};
}

} // namespace Korvane::Content
