/*
 * Assembles the Colorful ground tile: a floor mesh plus randomly scattered toys that react to the
 * music. RegisterColorfulSceneryTemplates ties BuildGround to the template name, and
 * SetColorfulScenery gives the content creator that same name and the tile length, so registration
 * has to come before the name is looked up. The meshes are built on first use and shared by later
 * tiles, while the toys are drawn afresh in each run of BuildGround.
 */
#include "Content/Levels/Colorful/ColorfulSceneryTemplates.h"

#include "Content/Levels/Colorful/ColorfulMaterials.h"
#include "Content/Levels/Colorful/ColorfulSceneryMeshes.h"
#include "Content/Meshes/GroundTileMesh.h"
#include "Content/Registration.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Templates.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Mesh.h"
#include "LevelModules/ColorfulContentCreator.h"
#include "LevelModules/LevelContents/Ground.h"

#include <array>
#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

constexpr float kTileWidth = 6000.0f;
constexpr float kFloorY = -6.0f; // under the road's lowest rim
constexpr int kToysPerTile = 14;
constexpr float kToyNearest = 70.0f; // clear of the road and its strips
constexpr float kToyFarthest = 750.0f;

const MeshPtr& TileMesh() {
    // The length comes from the constant that also spreads the toys and is handed to the creator,
    // so the three stay in step.
    static const MeshPtr mesh = TemplateParts::ToMesh(GroundTileMesh(kTileWidth, float(kColorfulGroundLength), kFloorY), "Colorful_Tile");
    return mesh;
}

const std::array<MeshPtr, 3>& ToyMeshes() {
    static const std::array<MeshPtr, 3> meshes = {
        TemplateParts::ToMesh(ColorfulSceneryMeshes::Ball(9.0f), "Colorful_Ball"),
        TemplateParts::ToMesh(ColorfulSceneryMeshes::Donut(11.0f, 4.0f), "Colorful_Donut"),
        TemplateParts::ToMesh(ColorfulSceneryMeshes::Lollipop(34.0f, 9.0f), "Colorful_Lollipop"),
    };
    return meshes;
}

void AddToy(Engine::GameObject& root) {
    // The result is used directly as an array index, so this relies on the integer Range leaving
    // out its upper bound: 0, 1 or 2 for three meshes.
    const int kind = Engine::Random::Range(0, int(ToyMeshes().size()));
    auto& toy = TemplateParts::MeshChild(root, "Toy", ToyMeshes()[std::size_t(kind)],
                                         ColorfulMaterials::Toy(Engine::Random::Range(0, ColorfulMaterials::kToyColors)));
    const float side = Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    // The distance is drawn first and then mirrored, which keeps the strip from -70 to 70 free of
    // toy centres on both sides.
    const float x = side * Engine::Random::Range(kToyNearest, kToyFarthest);
    // Toys lie on the negative z side of the root, from -600 to 0.
    const float z = -Engine::Random::Range(0.0f, float(kColorfulGroundLength));
    toy.transform().SetLocalPosition({x, kFloorY, z});
    toy.transform().SetLocalRotation(Engine::Rotation::Euler({0, Engine::Random::Range(0.0f, 360.0f), 0}));
    const float size = Engine::Random::Range(0.8f, 2.4f);
    // The toy meshes stand on their origin, so scaling them leaves their feet on the floor.
    toy.transform().SetLocalScale(glm::vec3(size));
    // A bounce on the beat: taller, a little narrower.
    auto& bounce = toy.AddComponent<Effects::SpectrumScaleReaction>();
    // Multiplying by the size keeps the bounce in proportion: a toy of size 2 gets 1.2 along y,
    // the same 0.6 of its scale as a toy of size 1.
    bounce.axis = glm::vec3(-0.15f, 0.6f, -0.15f) * size;
    bounce.coeff = 1.0f;
    bounce.smooth = 10.0f;
}

void BuildGround(Engine::GameObject& root) {
    auto& ground = root.AddComponent<LevelModules::LevelContents::Ground>();
    ground.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& floor = TemplateParts::MeshChild(root, "Floor", TileMesh(), ColorfulMaterials::Ground(false));
    // The property named here is the seam colour that ColorfulMaterials::Ground sets, so the lines
    // between the cells react and the four pastel colours are left alone.
    TemplateParts::Glow(floor, {1.0f, 1.0f, 1.0f}, {1.6f, 1.5f, 1.2f}, 6.0f, "_SeamColor");
    for (int i = 0; i < kToysPerTile; ++i) AddToy(root);
}

} // namespace

void RegisterColorfulSceneryTemplates() { Engine::Templates::Register(kColorfulGroundTemplate, BuildGround); }

void SetColorfulScenery(LevelModules::ColorfulContentCreator& creator) {
    creator.ground_prefab = {kColorfulGroundTemplate};
    creator.groundLength = kColorfulGroundLength;
}

} // namespace Korvane::Content
