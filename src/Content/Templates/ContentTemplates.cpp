/*
 * Builds the race content (crystal, pillar, end wall and spark burst) with one function per
 * template, each of which fills in the root object it is given. The root carries the logic
 * component, coordinate component and trigger where there is one, while the visible parts are
 * child objects made through TemplateParts. Moving meshes get spectrum reactions, so their look
 * follows the music without code here running each frame. RegisterContentTemplates ties the
 * builders to their names, and SetRaceContent hands a generator only those names, so the two must
 * use the same constants.
 */
#include "Content/Templates/ContentTemplates.h"

#include "Content/Materials/ContentMaterials.h"
#include "Content/Meshes/ContentMeshes.h"
#include "Content/Registration.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/LevelContents/Pillar.h"

#include <memory>

namespace Korvane::Content {
namespace {

using LevelModules::LevelContents::Crystal;
using LevelModules::LevelContents::LevelContentObj;
using LevelModules::LevelContents::Pillar;

// Used for the trigger, the gem and the halo alike, so the three stay concentric when it changes.
constexpr float kGemHeight = 2.6f; // the gem floats above the road at the car's height

// Kind must have coordsGoComponent and radius fields. Both components go on the same root, so the
// stored pointer refers to a sibling of the content object.
template <class Kind>
Kind& ContentRoot(Engine::GameObject& root, float radius) {
    auto& obj = root.AddComponent<Kind>();
    obj.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    obj.radius = radius;
    return obj;
}

void BuildCrystal(Engine::GameObject& root) {
    root.SetLayer(kContentLayer);
    auto& crystal = ContentRoot<Crystal>(root, 3.0f);
    // Refers to the burst by template name, not by object, so the name must also be registered
    // below.
    crystal.effect_prefab = {kCrystalBurstTemplate};
    crystal.spectrumCoeff = 3.0f;
    auto& trigger = root.AddComponent<Engine::SphereCollider>();
    trigger.isTrigger = true;
    // Centred at 2.6 with radius 2.8, the sphere reaches from 0.2 below the root to 5.4 above it,
    // and stays just inside the content radius of 3.
    trigger.radius = 2.8f;
    trigger.center = {0, kGemHeight, 0};

    // The gem breathes and brightens with the music and turns on beats; its halo pulses along.
    auto& gem = TemplateParts::MeshChild(root, "Gem", TemplateParts::SharedMesh<ContentMeshes::Gem>("Crystal_Gem"), ContentMaterials::Gem());
    gem.transform().SetLocalPosition({0, kGemHeight, 0});
    // Drives the emission colour, not the default "_Color" that the halo and the other glowing
    // parts use.
    TemplateParts::Glow(gem, {0.12f, 0.7f, 0.9f}, {0.8f, 2.0f, 2.4f}, 12.0f, "_EmissionColor");
    auto& breathe = gem.AddComponent<Effects::SpectrumScaleReaction>();
    breathe.coeff = 0.35f;
    breathe.smooth = 10.0f;
    auto& spin = gem.AddComponent<Effects::SpectrumTransformReaction>();
    spin.axis = {0, 1, 0};
    spin.coeff = 240.0f;
    spin.smooth = 0.3f;

    auto& halo = TemplateParts::MeshChild(root, "Halo", TemplateParts::SharedMesh<ContentMeshes::GemHalo>("Crystal_Halo"),
                                          ContentMaterials::GemHalo());
    halo.transform().SetLocalPosition({0, kGemHeight, 0});
    TemplateParts::Glow(halo, {0.2f, 0.9f, 1.2f}, {1.2f, 2.8f, 3.2f}, 12.0f);
    auto& ring = halo.AddComponent<Effects::SpectrumScaleReaction>();
    // Only X and Z are set, the two axes in the plane of the road; the gem's own scale reaction
    // keeps its default axis.
    ring.axis = {1, 0, 1};
    ring.coeff = 0.6f;
    ring.smooth = 8.0f;
}

void BuildPillar(Engine::GameObject& root) {
    root.SetLayer(kContentLayer);
    ContentRoot<Pillar>(root, 4.0f);
    auto& box = root.AddComponent<Engine::BoxCollider>();
    box.isTrigger = true;
    // The box is as wide as the pillar's diameter. Raising its centre by half the height makes it
    // stand on the root, spanning 0 to kPillarHeight instead of sinking halfway below.
    box.size = {ContentMeshes::kPillarRadius * 2.0f, ContentMeshes::kPillarHeight, ContentMeshes::kPillarRadius * 2.0f};
    box.center = {0, ContentMeshes::kPillarHeight * 0.5f, 0};

    TemplateParts::MeshChild(root, "Body", TemplateParts::SharedMesh<ContentMeshes::PillarBody>("Pillar_Body"), ContentMaterials::PillarBody());
    auto& warning = TemplateParts::MeshChild(root, "Warning", TemplateParts::SharedMesh<ContentMeshes::PillarWarning>("Pillar_Warning"),
                                             ContentMaterials::PillarWarning());
    // Deep red in calm passages, hot orange on the beat: a warning that throbs.
    TemplateParts::Glow(warning, {1.4f, 0.12f, 0.02f}, {4.0f, 1.4f, 0.15f}, 14.0f);
}

// Has no collider and does not set the content layer, unlike the crystal and pillar, so it offers
// nothing for a trigger sweep to find. Its radius is the wall's half width, so the two change
// together.
void BuildEndWall(Engine::GameObject& root) {
    ContentRoot<LevelContentObj>(root, ContentMeshes::kWallHalfWidth);
    TemplateParts::MeshChild(root, "Body", TemplateParts::SharedMesh<ContentMeshes::WallBody>("EndWall_Body"), ContentMaterials::WallBody());
    auto& lines = TemplateParts::MeshChild(root, "Lines", TemplateParts::SharedMesh<ContentMeshes::WallLines>("EndWall_Lines"),
                                           ContentMaterials::WallLines());
    TemplateParts::Glow(lines, {1.0f, 0.1f, 1.0f}, {3.4f, 1.2f, 3.6f}, 6.0f);
}

// A short spray of cyan sparks; its speed is set from the music when a crystal is hit.
void BuildCrystalBurst(Engine::GameObject& root) {
    auto& sparks = root.AddComponent<Engine::ParticleSystem>();
    sparks.SetSharedMaterial(ContentMaterials::Burst());
    sparks.looping = false;
    sparks.duration = 0.12f;
    // 400 a second for 0.12 seconds gives about 48 sparks, under the cap of 64. Raising the rate
    // or duration past that product needs a higher maxParticles. The last sparks fade about 0.82
    // seconds after the start.
    sparks.rateOverTime = 400.0f;
    sparks.maxParticles = 64;
    sparks.startLifetime = 0.7f;
    sparks.startSpeed = 5.0f;
    sparks.startSize = 0.3f;
    sparks.randomDirection = 1.0f;
    sparks.boxSize = {1.5f, 1.5f, 1.5f};
    // The reaction goes on the root because the particle system and its material are there; this
    // template has no child objects.
    TemplateParts::Glow(root, {0.6f, 2.0f, 2.6f}, {3.0f, 3.6f, 4.0f}, 20.0f);
}

} // namespace

// Replaces the generator's three prefabs and its whole list of lines, so custom values have to be
// set after this call.
void SetRaceContent(LevelModules::LevelContentGeneratorBase& generator) {
    generator.crystal_prefab = {kCrystalTemplate};
    generator.pillar_prefab = {kPillarTemplate};
    generator.endWall_prefab = {kEndWallTemplate};
    generator.lines = {-14.0f, 0.0f, 14.0f};
}

void RegisterContentTemplates() {
    Engine::Templates::Register(kCrystalTemplate, BuildCrystal);
    Engine::Templates::Register(kPillarTemplate, BuildPillar);
    Engine::Templates::Register(kEndWallTemplate, BuildEndWall);
    Engine::Templates::Register(kCrystalBurstTemplate, BuildCrystalBurst);
}

} // namespace Korvane::Content
