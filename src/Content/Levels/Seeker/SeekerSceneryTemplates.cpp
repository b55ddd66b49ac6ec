/*
 * Builds the Seeker theme's arks, cages, tiles, monoliths, companion and horizon from shared
 * meshes and materials, and gives the theme's content creator its template names and spacing.
 * RegisterSeekerSceneryTemplates has to run before any of these names is instantiated. Four of the
 * templates go to the creator through SetSeekerScenery; the companion and the horizon are
 * instantiated by WireSeeker in SeekerLevel.cpp, which also connects them to the spectrum and to
 * each other.
 */
#include "Content/Levels/Seeker/SeekerSceneryTemplates.h"

#include "Content/Levels/Seeker/SeekerMaterials.h"
#include "Content/Levels/Seeker/SeekerSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/BoxCollider.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/Seeker.h"
#include "LevelModules/SeekerContentCreator.h"

#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;
using M = SeekerSceneryMeshes;

// SharedMesh takes its generator as a template argument and passes it no parameters, so each sized
// mesh needs a function of its own with the sizes fixed inside.
MeshUtils::MeshData_f SmallRing() { return M::SeekerRing(5.0f); }
MeshUtils::MeshData_f LargeRing() { return M::SeekerRing(9.0f); }
MeshUtils::MeshData_f HorizonBand() { return M::HorizonBand(6000.0f, 700.0f); }

void BuildArk(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    auto& frame = TemplateParts::MeshChild(root, "Frame", TemplateParts::SharedMesh<M::ArkFrame>("Seeker_ArkFrame"), SeekerMaterials::LineBlue());
    TemplateParts::Glow(frame, {0.1f, 1.25f, 2.2f}, {1.2f, 3.2f, 5.0f}, 10.0f);
    auto& breathe = frame.AddComponent<Effects::SpectrumScaleReaction>();
    // The frame scales in width and height but not along the track. The corners are a separate
    // child, so they keep still while it breathes.
    breathe.axis = {1, 1, 0};
    breathe.coeff = 0.06f;
    breathe.smooth = 8.0f;
    TemplateParts::MeshChild(root, "Corners", TemplateParts::SharedMesh<M::ArkCorners>("Seeker_ArkCorners"), SeekerMaterials::LineWhite());
}

void BuildCell(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    auto& cage = TemplateParts::MeshChild(root, "Cage", TemplateParts::SharedMesh<M::CellCage>("Seeker_Cell"), SeekerMaterials::LineBlue());
    TemplateParts::Glow(cage, {0.05f, 0.7f, 1.2f}, {0.9f, 2.6f, 4.0f}, 8.0f);
    auto& spin = cage.AddComponent<Effects::SpectrumTransformReaction>();
    // The cage turns about z, the direction the road runs through it. Its sides stay 36 from the
    // axis and the inner box's 19.8, both beyond the road's ±17, so no angle brings an edge across
    // the road.
    spin.axis = {0, 0, 1};
    spin.coeff = 40.0f;
    spin.randRotationDirection = true;
    spin.smooth = 0.2f;
}

// The box matches the tile as Hexagon lays it out: with a radius of 7 it measures 14 by 0.6 by
// about 12.1, the factor 1.732 being √3. Both come from the same constants, so resizing the tile
// resizes the clearance too.
void BuildHexCell(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    // The creator's clearance test looks for this box; a trigger, so nothing bumps into it.
    auto& box = root.AddComponent<Engine::BoxCollider>();
    // Corner to corner across x, flat to flat across z.
    box.size = {2 * M::kHexRadius, M::kHexThickness, 1.7320508f * M::kHexRadius};
    box.isTrigger = true;
    TemplateParts::MeshChild(root, "Tile", TemplateParts::SharedMesh<M::HexTile>("Seeker_HexTile"), SeekerMaterials::Dark());
    auto& rim = TemplateParts::MeshChild(root, "Rim", TemplateParts::SharedMesh<M::HexRim>("Seeker_HexRim"), SeekerMaterials::LineBlue());
    TemplateParts::Glow(rim, {0.1f, 1.0f, 1.8f}, {1.0f, 3.0f, 4.5f}, 12.0f);
}

// Only the lines react to the music; the body stays dark.
void BuildMonolith(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    TemplateParts::MeshChild(root, "Body", TemplateParts::SharedMesh<M::MonolithBody>("Seeker_MonolithBody"), SeekerMaterials::Dark());
    auto& lines = TemplateParts::MeshChild(root, "Lines", TemplateParts::SharedMesh<M::MonolithLines>("Seeker_MonolithLines"), SeekerMaterials::LineWhite());
    TemplateParts::Glow(lines, {0.6f, 0.9f, 1.8f}, {2.6f, 3.0f, 4.0f}, 4.0f);
}

// The companion: a white core spinning with the music inside two blue rings, each in a container
// the Seeker component rolls.
void BuildCompanion(Engine::GameObject& root) {
    auto& coordsTr = root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& seeker = root.AddComponent<LevelModules::Seeker>();
    // WireSeeker later reads this pointer to make the horizon follow the companion, so it has to
    // be set here.
    seeker.coordsTr = &coordsTr;
    seeker.offset_sec = 0.9f;
    // The opposite signs make the two rings roll against each other, the small one faster.
    seeker.s_containerRotCoeff = 9.0f;
    seeker.l_containerRotCoeff = -4.0f;
    auto& core = TemplateParts::MeshChild(root, "Core", TemplateParts::SharedMesh<M::SeekerCore>("Seeker_Core"),
                                          SeekerMaterials::LineWhite());
    // Both ring containers use this same height of 9, which keeps the core at their centre; move
    // all three together.
    core.transform().SetLocalPosition({0, 9, 0});
    auto& spin = core.AddComponent<Effects::SpectrumTransformReaction>();
    spin.axis = {0, 1, 0};
    spin.coeff = 220.0f;
    spin.smooth = 0.3f;
    // Each ring hangs in an otherwise empty container. The Seeker rolls the container's transform,
    // while the mesh and its glow stay on the child. The transform is returned by reference
    // because the Seeker stores its address.
    auto container = [&](const char* name, const MeshPtr& ring, glm::vec3 calm, glm::vec3 loud) -> Engine::Transform& {
        auto& go = Engine::GameObject::Create(name);
        go.transform().SetParent(&root.transform(), false);
        go.transform().SetLocalPosition({0, 9, 0});
        auto& ringGo = TemplateParts::MeshChild(go, "Ring", ring, SeekerMaterials::LineBlue());
        TemplateParts::Glow(ringGo, calm, loud, 10.0f);
        return go.transform();
    };
    seeker.s_contrainer = &container("SContainer", TemplateParts::SharedMesh<SmallRing>("Seeker_SmallRing"),
                                     {0.2f, 0.8f, 2.8f}, {1.5f, 2.5f, 5.0f});
    seeker.l_contrainer = &container("LContainer", TemplateParts::SharedMesh<LargeRing>("Seeker_LargeRing"),
                                     {0.1f, 0.35f, 1.6f}, {0.8f, 1.6f, 4.0f});
}

// The far band of light the gradient follower keeps ahead of the companion.
void BuildHorizon(Engine::GameObject& root) {
    // WireSeeker looks this component up and hands it to the follower that moves the band, so the
    // root needs it even though no creator places it.
    root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& band = TemplateParts::MeshChild(root, "Band", TemplateParts::SharedMesh<HorizonBand>("Seeker_Horizon"),
                                          SeekerMaterials::Horizon());
    TemplateParts::Glow(band, {0.03f, 0.33f, 0.6f}, {0.15f, 0.9f, 1.6f}, 2.0f);
}

} // namespace

void RegisterSeekerSceneryTemplates() {
    Engine::Templates::Register(kSeekerArkTemplate, BuildArk);
    Engine::Templates::Register(kSeekerCellTemplate, BuildCell);
    Engine::Templates::Register(kSeekerHexCellTemplate, BuildHexCell);
    Engine::Templates::Register(kSeekerMonolithTemplate, BuildMonolith);
    Engine::Templates::Register(kSeekerCompanionTemplate, BuildCompanion);
    Engine::Templates::Register(kSeekerHorizonTemplate, BuildHorizon);
}

void SetSeekerScenery(LevelModules::SeekerContentCreator& creator) {
    creator.ark0_prefab = {kSeekerArkTemplate};
    creator.cell_prefab = {kSeekerCellTemplate};
    creator.hexCell_prefab = {kSeekerHexCellTemplate};
    creator.mon_prefab = {kSeekerMonolithTemplate};
    // A cage every two seconds, a loose tube of tiles round the road, and monoliths standing far out
    // in every direction, well ahead.
    creator.cellStep = 2.0f;
    // At 0.08 against the cages' 2.0, about 25 tiles fall to each cage.
    creator.hexCellStep = 0.08f;
    // A tile has a radius of 7, so the nearest ones reach in to 33 from the track, outside the
    // ark's posts at ±30.
    creator.hexCellNormOffset_min = 40;
    creator.hexCellNormOffset_max = 95;
    creator.monStep = 0.8f;
    // A monolith reaches 90 from its centre, so however it is turned its nearest end stays about
    // 130 from the track, beyond the outermost tiles at 95 + 7 = 102.
    creator.monNormOffset_min = 220;
    creator.monNormOffset_max = 700;
    creator.monForwOffset_min = 0;
    creator.monForwOffset_max = 900;
}

} // namespace Korvane::Content
