/*
 * Builds the roadside scenery of two themes and hands it to their content creators by template
 * name. RegisterRetroSceneryTemplates binds each name to a builder that dresses a root object with
 * mesh children, materials and glow reactions; SetRetroScenery and SetRetro_2Scenery then give a
 * creator those same names along with spacing and size values. The names must be registered before
 * a creator instantiates them. Meshes are made on first use, kept in function-local statics and
 * shared by all instances, so instances differ in variant, material and components rather than in
 * geometry of their own.
 */
#include "Content/Levels/Retro/RetroSceneryTemplates.h"

#include "Content/Levels/Retro/RetroMaterials.h"
#include "Content/Meshes/GroundTileMesh.h"
#include "Content/Levels/Retro/RetroSceneryMeshes.h"
#include "Content/Registration.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Mesh.h"
#include "LevelModules/FarScenery.h"
#include "LevelModules/LevelContents/Ground.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/RetroContentCreator.h"
#include "LevelModules/Retro_2ContentCreator.h"

#include <array>
#include <functional>
#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;
using MaterialPtr = std::shared_ptr<Engine::Material>;
using Meshes = RetroSceneryMeshes;

constexpr float kTileWidth = 6000.0f;
constexpr float kFloorY = -5.0f; // under the road's lowest rim
constexpr int kMountainVariants = 3;

struct PalmMeshes {
    MeshPtr silhouette, rim;
};

// The first call builds every variant at once, because the lambda initialises a static local and
// so runs a single time; later calls only index the array. The reference therefore stays valid
// until the program exits. The index is not checked, so variant must lie between 0 and
// kPalmVariants - 1.
const PalmMeshes& PalmMeshesOf(int variant) {
    static const std::array<PalmMeshes, Meshes::kPalmVariants> meshes = [] {
        std::array<PalmMeshes, Meshes::kPalmVariants> out;
        for (int v = 0; v < Meshes::kPalmVariants; ++v) {
            const Meshes::Palm palm = Meshes::MakePalm(v);
            out[std::size_t(v)] = {TemplateParts::ToMesh(palm.silhouette, "Retro_Palm"), TemplateParts::ToMesh(palm.rim, "Retro_PalmRim")};
        }
        return out;
    }();
    return meshes[std::size_t(variant)];
}

// Both themes' floors use this one mesh and differ only in material and glow colours.
const MeshPtr& TileMesh() {
    static const MeshPtr mesh = TemplateParts::ToMesh(GroundTileMesh(kTileWidth, float(kRetroGroundLength), kFloorY), "Retro_Tile");
    return mesh;
}

// The variant must be 0, 1 or 2, as it indexes the array directly. Those three are built from the
// arguments 1, 2 and 3, and each build of a mountain template then picks one of the finished
// meshes.
const MeshPtr& MountainMesh(int variant) {
    static const std::array<MeshPtr, kMountainVariants> meshes = [] {
        std::array<MeshPtr, kMountainVariants> out;
        for (int v = 0; v < kMountainVariants; ++v)
            out[std::size_t(v)] = TemplateParts::ToMesh(Meshes::MountainRange(std::uint32_t(v + 1)), "Retro_2_Range");
        return out;
    }();
    return meshes[std::size_t(variant)];
}

const MeshPtr& FarRangeMesh() {
    static const MeshPtr mesh = TemplateParts::ToMesh(Meshes::FarRange(11), "Retro_2_FarRange");
    return mesh;
}

// A tile sinks away by itself once passed: its root is a Ground.
void GroundRoot(Engine::GameObject& root) {
    // The right side of an assignment is evaluated first, so the CoordsTr is already on the root
    // when the Ground is added and receives its address.
    root.AddComponent<LevelModules::LevelContents::Ground>().coordsGoComponent =
        &root.AddComponent<CoordinatesAnchor::CoordsTr>();
}

// The materials are held as functions, not as pointers, so registering a palm template fetches no
// material; that waits until a palm is built. The two colours are the ends of the rim's glow.
struct PalmLook {
    std::function<MaterialPtr()> silhouette, rim;
    glm::vec3 calm, loud;
};

// The variant chooses the shape and the look chooses the theme, so both themes draw on the same
// palm meshes. Only the rim gets a glow; the silhouette keeps its plain material.
void BuildPalm(Engine::GameObject& root, int variant, const PalmLook& look) {
    TemplateParts::SceneryRoot(root);
    const PalmMeshes& meshes = PalmMeshesOf(variant);
    TemplateParts::MeshChild(root, "Silhouette", meshes.silhouette, look.silhouette());
    auto& rim = TemplateParts::MeshChild(root, "Rim", meshes.rim, look.rim());
    TemplateParts::Glow(rim, look.calm, look.loud, 8.0f);
}

void BuildGround(Engine::GameObject& root, MaterialPtr floor, glm::vec3 calm, glm::vec3 loud) {
    GroundRoot(root);
    auto& tile = TemplateParts::MeshChild(root, "Floor", TileMesh(), std::move(floor));
    // Naming _GridColor aims the glow at the floor's grid lines in place of the property Glow uses
    // by default.
    TemplateParts::Glow(tile, calm, loud, 6.0f, "_GridColor");
}

// The city root has no mesh of its own: it carries the distance and the lighting, while the
// buildings are separate templates that SetRetroScenery lists for the creator.
void BuildCity(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    root.AddComponent<LevelModules::FarScenery>().distance = 3200.0f;
    // One reaction lights every building's lines at once through their shared material.
    auto& lines = TemplateParts::Glow(root, {0.15f, 1.3f, 2.0f}, {1.6f, 3.2f, 4.0f}, 6.0f);
    // With no mesh on the root to take a material from, the reaction is given its target
    // explicitly. It reaches the buildings because BuildBuilding dresses their "Lines" children
    // with CityLines() too; giving those another material would cut them off from the glow.
    lines.useTargetMaterial = true;
    lines.SetTargetMaterial(RetroMaterials::CityLines());
}

// Slot 0 of each pair is the solid body and slot 1 its edge lines. No glow is added here, since
// BuildCity's single reaction already drives the line material, and one per building would compete
// with it.
void BuildBuilding(Engine::GameObject& root, int variant) {
    static const std::array<std::array<MeshPtr, 2>, Meshes::kBuildingVariants> meshes = [] {
        std::array<std::array<MeshPtr, 2>, Meshes::kBuildingVariants> out;
        for (int v = 0; v < Meshes::kBuildingVariants; ++v) {
            const Meshes::Building b = Meshes::MakeBuilding(v);
            out[std::size_t(v)] = {TemplateParts::ToMesh(b.body, "Retro_Building"), TemplateParts::ToMesh(b.edges, "Retro_BuildingLines")};
        }
        return out;
    }();
    TemplateParts::MeshChild(root, "Body", meshes[std::size_t(variant)][0], RetroMaterials::CityBody());
    TemplateParts::MeshChild(root, "Lines", meshes[std::size_t(variant)][1], RetroMaterials::CityLines());
}

void BuildMountains(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    // The mesh is drawn at random on every build, so one template name yields differing ranges.
    auto& range = TemplateParts::MeshChild(root, "Range", MountainMesh(Engine::Random::Range(0, kMountainVariants)),
                                           RetroMaterials::Mountains());
    TemplateParts::Glow(range, {0.9f, 0.1f, 0.9f}, {3.2f, 0.6f, 3.0f}, 5.0f, "_GridColor");
    // The ranges roll slowly about their length, faster when the music is loud.
    auto& roll = range.AddComponent<Effects::SpectrumTransformReaction>();
    roll.axis = {0, 0, 1};
    roll.coeff = 14.0f;
    roll.randRotationDirection = true;
    roll.smooth = 0.2f;
}

// Here the glow sits on the mesh child and needs no explicit target, unlike the city's. The
// distance of 4200 puts this range farther out than the city's 3200.
void BuildBackground(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    root.AddComponent<LevelModules::FarScenery>().distance = 4200.0f;
    auto& range = TemplateParts::MeshChild(root, "FarRange", FarRangeMesh(), RetroMaterials::FarRange());
    TemplateParts::Glow(range, {0.15f, 0.8f, 1.4f}, {0.8f, 2.2f, 3.2f}, 4.0f, "_GridColor");
}

// Palms a little outside the shoulders, and the grid floor.
void SetPalmsAndGround(LevelModules::PalmContentCreator& creator, const char* palm0, const char* palm1, const char* ground) {
    creator.palm0_prefab = {palm0};
    creator.palm1_prefab = {palm1};
    // The shoulder strips in RetroTrack.cpp end at x = ±36, so this value has to grow with them if
    // they are widened.
    creator.palmSlideOffset = 36.0f;
    creator.ground_prefab = {ground};
    // TileMesh is built with the same constant. If the two lengths differed, neighbouring tiles
    // would overlap or leave gaps.
    creator.groundLength = kRetroGroundLength;
}

} // namespace

void RegisterRetroSceneryTemplates() {
    const PalmLook sunset{RetroMaterials::PalmSilhouette, RetroMaterials::PalmRim, {0.5f, 0.05f, 0.35f}, {2.6f, 0.5f, 1.8f}};
    const PalmLook night{RetroMaterials::NightPalmSilhouette, RetroMaterials::NightPalmRim, {0.05f, 0.4f, 0.7f},
                         {0.5f, 2.4f, 3.2f}};
    // The look is captured by value because the builder runs long after this function's locals are
    // gone.
    Engine::Templates::Register(kRetroPalm0Template, [sunset](Engine::GameObject& root) { BuildPalm(root, 0, sunset); });
    Engine::Templates::Register(kRetroPalm1Template, [sunset](Engine::GameObject& root) { BuildPalm(root, 1, sunset); });
    Engine::Templates::Register(kRetro2Palm0Template, [night](Engine::GameObject& root) { BuildPalm(root, 0, night); });
    Engine::Templates::Register(kRetro2Palm1Template, [night](Engine::GameObject& root) { BuildPalm(root, 1, night); });
    // The floor material is requested inside the lambda, so it too is fetched when a tile is
    // built, not at registration.
    Engine::Templates::Register(kRetroGroundTemplate, [](Engine::GameObject& root) {
        BuildGround(root, RetroMaterials::Floor(false), {0.9f, 0.12f, 0.8f}, {2.6f, 0.5f, 2.2f});
    });
    Engine::Templates::Register(kRetro2GroundTemplate, [](Engine::GameObject& root) {
        BuildGround(root, RetroMaterials::NightFloor(false), {0.08f, 0.6f, 0.9f}, {0.5f, 2.0f, 2.8f});
    });
    Engine::Templates::Register(kRetroCityTemplate, BuildCity);
    // Each lambda keeps its own copy of v. The name array holds three entries and SetRetroScenery
    // lists all of them, so kBuildingVariants has to match: a larger count would read past the
    // array, a smaller one would leave a listed name unregistered.
    for (int v = 0; v < Meshes::kBuildingVariants; ++v)
        Engine::Templates::Register(kRetroBuildingTemplates[v], [v](Engine::GameObject& root) { BuildBuilding(root, v); });
    Engine::Templates::Register(kRetro2MountainsTemplate, BuildMountains);
    Engine::Templates::Register(kRetro2BackgroundTemplate, BuildBackground);
}


void SetRetroScenery(LevelModules::RetroContentCreator& creator) {
    SetPalmsAndGround(creator, kRetroPalm0Template, kRetroPalm1Template, kRetroGroundTemplate);
    creator.cityBackground_prefab = {kRetroCityTemplate};
    // Clearing first keeps a repeated call from listing each building twice, which push_back would
    // otherwise do.
    creator.cityBuildings_prefab.clear();
    for (const char* name : kRetroBuildingTemplates) creator.cityBuildings_prefab.push_back({name});
    // Downtown towers in the middle, low blocks towards the edges.
    creator.cityHeiDistribution = Engine::AnimationCurve::EaseInOut(0.0f, 2.4f, 1.0f, 0.45f);
    creator.cityBuildingsCount = 110;
    creator.cityRadius = 1500;
    creator.cityOffset = {0.0f, -20.0f, 400.0f};
}

void SetRetro_2Scenery(LevelModules::Retro_2ContentCreator& creator) {
    // Both creators pass through this helper as PalmContentCreator, so palm spacing and tile
    // length stay the same in the two themes.
    SetPalmsAndGround(creator, kRetro2Palm0Template, kRetro2Palm1Template, kRetro2GroundTemplate);
    creator.mountains_prefab = {kRetro2MountainsTemplate};
    creator.mountainsSlideOffset = 430.0f; // the ranges' inner flanks a couple of hundred units off the road
    creator.mountainsDelta_sec = 2.5f;
    creator.background_prefab = {kRetro2BackgroundTemplate};
}

} // namespace Korvane::Content
