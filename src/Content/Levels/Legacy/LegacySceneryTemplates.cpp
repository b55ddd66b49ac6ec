/*
 * Describes how the Legacy ring, terrain chunk and orb are put together, as builder functions
 * registered under template names. A builder receives an empty root object and adds components and
 * mesh children to it; the meshes and materials are shared between instances, so only the objects
 * and their music reactions are new each time. Registration must come before anything creates an
 * object by one of these names, including the ring name that SetLegacyScenery hands to the content
 * creator.
 */
#include "Content/Levels/Legacy/LegacySceneryTemplates.h"

#include "Content/Levels/Legacy/LegacyMaterials.h"
#include "Content/Levels/Legacy/LegacySceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/LegacyContentCreator.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/TetraChunkGo.h"
#include "LevelModules/TransformRotator.h"

#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

const MeshPtr& RingMesh() {
    // Built on the first call rather than at program start, then kept for the rest of the run, so
    // every ring uses one mesh. The two functions below work the same way.
    static const MeshPtr mesh = TemplateParts::ToMesh(LegacySceneryMeshes::Ring(), "Legacy_Ring");
    return mesh;
}

const MeshPtr& RingCoreMesh() {
    static const MeshPtr mesh = TemplateParts::ToMesh(LegacySceneryMeshes::RingCore(), "Legacy_RingCore");
    return mesh;
}

const MeshPtr& OrbMesh() {
    static const MeshPtr mesh = TemplateParts::ToMesh(LegacySceneryMeshes::Orb(), "Legacy_Orb");
    return mesh;
}

// A ring around the road: the faceted green outline turns slowly, the white core breathes with the music.
void BuildRing(Engine::GameObject& root) {
    // The right side of the assignment is evaluated first, so the CoordsTr is added before the
    // content object that is pointed at it. Both sit on the root, which places the whole ring.
    root.AddComponent<LevelModules::LevelContents::LevelContentObj>().coordsGoComponent =
        &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& outline = TemplateParts::MeshChild(root, "Outline", RingMesh(), LegacyMaterials::RingGreen());
    TemplateParts::Glow(outline, {0.3f, 0.9f, 0.08f}, {1.5f, 4.0f, 0.6f}, 12.0f);
    auto& turn = outline.AddComponent<LevelModules::TransformRotator>();
    // The ring lies in the xy plane, so turning about z keeps it in that plane, around the road.
    // The turn shows because the outline has corners.
    turn.axis = {0, 0, 1};
    turn.coeff = 20.0f;
    auto& core = TemplateParts::MeshChild(root, "Core", RingCoreMesh(), LegacyMaterials::RingWhite());
    auto& breathe = core.AddComponent<Effects::SpectrumScaleReaction>();
    // Grows the core within its own plane and leaves z out. It is a separate child from the
    // outline, so the scaling and the turning do not affect each other.
    breathe.axis = {1, 1, 0};
    breathe.coeff = 0.08f;
    breathe.smooth = 10.0f;
}

// A terrain chunk: its mesh comes from its sector; the rims under the spike tops pulse with the
// music and the top faces' sheen follows it more slowly.
void BuildTetraChunk(Engine::GameObject& root) {
    // The filter starts without a mesh, as the chunk's shape is supplied later.
    root.AddComponent<Engine::MeshFilter>();
    root.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(LegacyMaterials::Terrain(kLegacySpikeTipHeight));
    auto& chunk = root.AddComponent<LevelModules::TetraChunkGo>();
    // Each reaction names its own colour property, which lets two of them work on the chunk's one
    // renderer. The chunk keeps their addresses, so they must stay on the root as long as it uses
    // them.
    chunk.spectrumColorReaction0 = &TemplateParts::Glow(root, {0.1f, 0.3f, 0.02f}, {1.2f, 3.4f, 0.35f}, 14.0f, "_TopColor");
    chunk.spectrumColorReaction1 = &TemplateParts::Glow(root, {0.2f, 0.5f, 0.08f}, {1.0f, 2.0f, 0.5f}, 3.0f, "_EdgeColor");
}

// A white orb floating in the void; the group pulls it back towards its centre.
void BuildOrb(Engine::GameObject& root) {
    // The collider matches the mesh radius at rest. It sits on the root while the breathing scale
    // is on the child, so the music changes the orb's look and not its collision size.
    root.AddComponent<Engine::SphereCollider>().radius = LegacySceneryMeshes::kOrbRadius;
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.useGravity = false;
    // Takes speed out of the pull towards the centre, so the orb settles instead of swinging on
    // undiminished.
    body.drag = 0.4f;
    auto& orb = TemplateParts::MeshChild(root, "Orb", OrbMesh(), LegacyMaterials::Orb());
    auto& breathe = orb.AddComponent<Effects::SpectrumScaleReaction>();
    breathe.coeff = 0.6f;
    breathe.smooth = 6.0f;
}

} // namespace

void RegisterLegacySceneryTemplates() {
    Engine::Templates::Register(kLegacyRingTemplate, BuildRing);
    Engine::Templates::Register(kLegacyTetraChunkTemplate, BuildTetraChunk);
    Engine::Templates::Register(kLegacyOrbTemplate, BuildOrb);
}

void SetLegacyScenery(LevelModules::LegacyContentCreator& creator) { creator.ring_prefab = {kLegacyRingTemplate}; }

} // namespace Korvane::Content
