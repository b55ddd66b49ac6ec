/*
 * Registers the two ark templates and names them to the Horizon content creator. Building one
 * fetches the shared meshes for its variant and adds a pink core and peach rings as children, both
 * lowered to the sea and both glowing with the music. Only the rings also change size.
 */
#include "Content/Levels/Horizon/HorizonSceneryTemplates.h"

#include "Content/Levels/Horizon/HorizonMaterials.h"
#include "Content/Levels/Horizon/HorizonSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "LevelModules/HorizonContentCreator.h"

#include <array>
#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

struct ArkMeshes {
    MeshPtr core, rings;
};

const ArkMeshes& MeshesOf(int variant) {
    // Built on the first call and kept, so later arks reuse the same mesh pointers.
    static const std::array<ArkMeshes, 2> meshes = [] {
        std::array<ArkMeshes, 2> out;
        for (int v = 0; v < 2; ++v) {
            const auto ark = v == 0 ? HorizonSceneryMeshes::SingleArk() : HorizonSceneryMeshes::NestedArk();
            out[std::size_t(v)] = {TemplateParts::ToMesh(ark.core, "Horizon_ArkCore"),
                                   TemplateParts::ToMesh(ark.rings, "Horizon_ArkRings")};
        }
        return out;
    }();
    // The variant must be 0 for the single ark or 1 for the nested one, matching the loop above.
    return meshes[std::size_t(variant)];
}

void BuildArk(Engine::GameObject& root, int variant) {
    const ArkMeshes& meshes = MeshesOf(variant);
    TemplateParts::SceneryRoot(root);
    // The offset goes on the children and not into the vertices, which keeps each mesh centred on
    // its own origin for the scaling below.
    const glm::vec3 onTheSea(0, -HorizonSceneryMeshes::kSeaDepth, 0);
    auto& core = TemplateParts::MeshChild(root, "Core", meshes.core, HorizonMaterials::LinePink());
    core.transform().SetLocalPosition(onTheSea);
    TemplateParts::Glow(core, {1.2f, 0.12f, 0.55f}, {4.0f, 0.9f, 2.2f}, 10.0f);
    auto& rings = TemplateParts::MeshChild(root, "Rings", meshes.rings, HorizonMaterials::LinePeach());
    TemplateParts::Glow(rings, {1.2f, 0.55f, 0.3f}, {3.6f, 2.0f, 1.1f}, 10.0f);
    // The rings swell outwards on a drop; the sea line stays where it is.
    auto& swell = rings.AddComponent<Effects::SpectrumScaleReaction>();
    // Scaling acts in the plane of the ring only. The feet lie at local y = 0, which any factor
    // leaves at 0, so they slide along the sea without leaving it.
    swell.axis = {1, 1, 0};
    swell.coeff = 0.04f;
    swell.smooth = 6.0f;
    // Same offset as the core, so the rings stay concentric with it.
    rings.transform().SetLocalPosition(onTheSea);
}

} // namespace

void RegisterHorizonSceneryTemplates() {
    // The number passed on selects the mesh pair in MeshesOf, so it has to follow that order.
    Engine::Templates::Register(kHorizonArk0Template, [](Engine::GameObject& root) { BuildArk(root, 0); });
    Engine::Templates::Register(kHorizonArk1Template, [](Engine::GameObject& root) { BuildArk(root, 1); });
}

void SetHorizonScenery(LevelModules::HorizonContentCreator& creator) {
    // Uses the constants the templates are registered under, so slot and shape stay matched.
    creator.ark0_prefab = {kHorizonArk0Template};
    creator.ark1_prefab = {kHorizonArk1Template};
}

} // namespace Korvane::Content
