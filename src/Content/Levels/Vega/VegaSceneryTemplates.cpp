/*
 * Defines how an arc and the two obelisks are assembled, registers those builders under their
 * template names, and gives the same names to the content creator that places them. A builder
 * prepares the root first, then hangs the visible meshes below it as children, with the music
 * reactions on the children so that they never disturb the root's placement. Mesh data is built
 * once and shared between instances.
 */
#include "Content/Levels/Vega/VegaSceneryTemplates.h"

#include "Content/Levels/Vega/VegaMaterials.h"
#include "Content/Levels/Vega/VegaSceneryMeshes.h"
#include "Content/Registration.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/VegaContentCreator.h"

#include <array>
#include <memory>
#include <string>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

// Keeps the box size beside the meshes it belongs to, so that each new obelisk can set up its
// collider without rebuilding the solid.
struct ObeliskMeshes {
    MeshPtr body, edges;
    glm::vec3 size;
};

// The first call builds both variants and later calls only look them up; the returned reference
// stays valid until the program ends. `variant` must be 0 or 1, as the array index is not checked,
// although MakeObelisk itself takes every value other than 0 as the crystal.
const ObeliskMeshes& ObeliskMeshesOf(int variant) {
    static const std::array<ObeliskMeshes, 2> meshes = [] {
        std::array<ObeliskMeshes, 2> out;
        for (int v = 0; v < 2; ++v) {
            const VegaSceneryMeshes::Obelisk o = VegaSceneryMeshes::MakeObelisk(v);
            out[std::size_t(v)] = {TemplateParts::ToMesh(o.body, "Vega_ObeliskBody"), TemplateParts::ToMesh(o.edges, "Vega_ObeliskEdges"), o.size};
        }
        return out;
    }();
    return meshes[std::size_t(variant)];
}

void BuildArc(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);

    auto& ring = TemplateParts::MeshChild(root, "Ring", TemplateParts::SharedMesh<VegaSceneryMeshes::ArcRing>("Vega_ArcRing"),
                                          VegaMaterials::RailCyan());
    TemplateParts::Glow(ring, {0.15f, 1.1f, 1.5f}, {1.6f, 3.0f, 3.4f}, 10.0f);
    // The ring lies in the xy plane, so scaling x and y changes its radius, while z would only
    // stretch the strip along the road.
    auto& breathe = ring.AddComponent<Effects::SpectrumScaleReaction>();
    breathe.axis = {1, 1, 0}; // wider, not deeper
    breathe.coeff = 0.05f;
    breathe.smooth = 8.0f;

    // A child of its own, so that the spin does not turn the ring and the ring's breathing does
    // not scale the dashes. At radius 41 they run 7 units outside the ring's 34.
    auto& dashes = TemplateParts::MeshChild(root, "Dashes",
                                            TemplateParts::SharedMesh<VegaSceneryMeshes::ArcDashes>("Vega_ArcDashes"),
                                            VegaMaterials::RailMagenta());
    auto& spin = dashes.AddComponent<Effects::SpectrumTransformReaction>();
    spin.axis = {0, 0, 1}; // about the track
    spin.coeff = 70.0f;
    spin.randRotationDirection = true;
    spin.smooth = 0.25f;
}

// Both variants share the root, the box and the dark body; only the edge colour and its glow
// depend on `variant`.
void BuildObelisk(Engine::GameObject& root, int variant) {
    const ObeliskMeshes& meshes = ObeliskMeshesOf(variant);
    TemplateParts::SceneryRoot(root);
    // The creator's clearance test looks for this box; a trigger, so nothing ever bumps into it.
    auto& box = root.AddComponent<Engine::BoxCollider>();
    // The size comes from BuildSolid, which received corners already multiplied by kObeliskScale,
    // so the box follows a change of that scale without further work here.
    box.size = meshes.size;
    box.isTrigger = true;

    TemplateParts::MeshChild(root, "Body", meshes.body, VegaMaterials::Obelisk());
    // The glow colours belong to the hue of the edge material, cyan for the shaft and magenta for
    // the crystal, so change a material and its glow as a pair.
    if (variant == 0) {
        auto& edges = TemplateParts::MeshChild(root, "Edges", meshes.edges, VegaMaterials::RailCyan());
        TemplateParts::Glow(edges, {0.05f, 0.45f, 0.65f}, {0.9f, 3.0f, 3.8f}, 6.0f);
    } else {
        auto& edges = TemplateParts::MeshChild(root, "Edges", meshes.edges, VegaMaterials::RailMagenta());
        TemplateParts::Glow(edges, {0.5f, 0.06f, 0.45f}, {3.6f, 0.7f, 3.2f}, 6.0f);
    }
}

} // namespace

void RegisterVegaSceneryTemplates() {
    Engine::Templates::Register(kVegaArcTemplate, BuildArc);
    // A builder receives nothing but the root, so a small lambda per name fixes the variant.
    Engine::Templates::Register(kVegaObelisk0Template, [](Engine::GameObject& root) { BuildObelisk(root, 0); });
    Engine::Templates::Register(kVegaObelisk1Template, [](Engine::GameObject& root) { BuildObelisk(root, 1); });
}

// Passes on template names, not objects, so they have to be the ones registered above.
void SetVegaScenery(LevelModules::VegaContentCreator& creator) {
    creator.arc_prefab = {kVegaArcTemplate};
    creator.obelisk0_prefab = {kVegaObelisk0Template};
    creator.obelisk1_prefab = {kVegaObelisk1Template};
    // Wide and shallow: most draws land well to the sides of the road, few above or below it.
    creator.obeliskVolume = {380, 70, 300};
    // The side wings end 52 units from the centre line, so this distance leaves a wide gap between
    // them and the obelisks.
    creator.obeliskMinDistance = 150;
}

} // namespace Korvane::Content
