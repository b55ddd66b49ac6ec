/*
 * Builds two tunnel pieces out of broken rings. Chunks and Seams turn a BrokenRing into a stone
 * mesh and a glowing-line mesh from the same piece angles, and AddRib hangs the pair on one
 * object. BuildRibCage and BuildSpine repeat that rib along +z, give each rib a music reaction and
 * finish with embers. RegisterTemplates files both builders under their names, and SetScenery
 * gives the creator the same names with the matching lengths.
 */
#include "Content/Levels/Reborn/RebornScenery.h"

#include "Content/Levels/Reborn/RebornLook.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Meshes/SceneryShapes.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/RebornContentCreator.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

// Angles start at +x and turn towards +y. `pieces` is a divisor, so it must not be zero; `fill`
// below 1 leaves a gap at the end of each sector.
struct BrokenRing {
    float radius;
    float from, to; // radians
    int pieces;
    float fill; // share of each piece's sector that stands
};
// Seven sectors of 51.4 degrees: 37 stand and 14.4 stay open.
constexpr BrokenRing kRib{38.0f, 0.0f, glm::two_pi<float>(), 7, 0.72f};
// The arc reaches 0.15 rad below the horizontal on both sides, but its last sector ends in a gap,
// so the stone stops near 3.09 rad, not at 3.29.
constexpr BrokenRing kHalfRib{44.0f, -0.15f, glm::pi<float>() + 0.15f, 5, 0.7f};
constexpr int kChunksPerPiece = 3;
constexpr glm::vec3 kChunkHalfSize{3.4f, 1.8f, 2.4f}; // along the ring, across it, along the track
constexpr float kSeamInset = 2.2f;
// Four ribs at 20 fill the 80 of kRibCageLength, and six half ribs at 25 fill the 150 of
// kSpineLength. Change a spacing or a count together with its length in the header, or the rhythm
// breaks where a piece ends.
constexpr float kRibSpacing = 20.0f;
constexpr int kRibCageRibs = 4;
constexpr float kHalfRibSpacing = 25.0f;
constexpr int kSpineRibs = 6;

float PieceStart(const BrokenRing& ring, int piece) {
    return ring.from + (ring.to - ring.from) * float(piece) / float(ring.pieces);
}
float PieceEnd(const BrokenRing& ring, int piece) {
    return PieceStart(ring, piece) + (ring.to - ring.from) / float(ring.pieces) * ring.fill;
}

MeshUtils::MeshData_f Chunks(const BrokenRing& ring) {
    LowPolyMesh mesh;
    for (int p = 0; p < ring.pieces; ++p) {
        const float a0 = PieceStart(ring, p), a1 = PieceEnd(ring, p);
        for (int c = 0; c < kChunksPerPiece; ++c) {
            // Centres sit at 1/6, 1/2 and 5/6 of the piece. On kRib they are about 8.2 units apart
            // for chunks 6.8 long, which leaves narrow cracks.
            const float a = a0 + (a1 - a0) * (float(c) + 0.5f) / float(kChunksPerPiece);
            // Jagged: each chunk a little in or out and turned off the ring's line.
            const float wobble = 0.8f * std::sin(float(7 * p + 3 * c));
            const glm::vec3 centre((ring.radius + wobble) * std::cos(a), (ring.radius + wobble) * std::sin(a), 0.0f);
            // The quarter turn lays the box's long x side along the ring; the wobble adds at most
            // 0.096 rad, about 5.5 degrees.
            const glm::quat turn = glm::angleAxis(a + glm::half_pi<float>() + 0.12f * wobble, glm::vec3(0, 0, 1));
            mesh.Box(centre, kChunkHalfSize, turn);
        }
    }
    return mesh.ToMeshData();
}

// The inset of 2.2 exceeds the chunks' half depth of 1.8, so on kRib the line runs at 35.8, just
// inside the unwobbled inner face at 36.2.
MeshUtils::MeshData_f Seams(const BrokenRing& ring) {
    MeshSketch sketch;
    for (int p = 0; p < ring.pieces; ++p)
        SceneryShapes::AddRingArc(sketch, ring.radius - kSeamInset, PieceStart(ring, p), PieceEnd(ring, p), 8, 0.8f, false);
    return sketch.Build();
}

// Sparks rising out of the tunnel floor along the piece.
void AddEmbers(Engine::GameObject& root, float length) {
    auto& go = Engine::GameObject::Create("Embers");
    go.transform().SetParent(&root.transform(), false);
    go.transform().SetLocalPosition({0.0f, -14.0f, 0.5f * length});
    // This turns local +z to world up and lays local y along the track, which is why `length` is
    // the box's second size.
    go.transform().SetLocalRotation(glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0))); // emits upwards
    auto& embers = go.AddComponent<Engine::ParticleSystem>();
    embers.SetSharedMaterial(RebornLook::Embers());
    embers.shape = Engine::ParticleShape::Box;
    embers.boxSize = {90.0f, length, 4.0f};
    embers.maxParticles = 160;
    // 36 sparks a second living 3.5 seconds make about 126 at once, under the cap of 160.
    embers.rateOverTime = 36.0f;
    embers.startLifetime = 3.5f;
    embers.startSpeed = 7.0f;
    embers.startSize = 0.5f;
    embers.randomDirection = 0.25f;
}

// One rib: its chunks and seams, turning with the music (a random way) so the gaps wander.
Engine::GameObject& AddRib(Engine::GameObject& root, const std::string& name, const MeshPtr& chunks, const MeshPtr& seams,
                           float z, float turnDegrees) {
    auto& rib = Engine::GameObject::Create(name);
    rib.transform().SetParent(&root.transform(), false);
    rib.transform().SetLocalPosition({0.0f, 0.0f, z});
    rib.transform().SetLocalRotation(glm::angleAxis(glm::radians(turnDegrees), glm::vec3(0, 0, 1)));
    // Both meshes hang under `rib`, so a reaction the caller adds to the returned object moves
    // stone and seams together.
    TemplateParts::MeshChild(rib, "Chunks", chunks, RebornLook::Charcoal());
    auto& seam = TemplateParts::MeshChild(rib, "Seams", seams, RebornLook::Molten());
    TemplateParts::Glow(seam, {1.2f, 0.25f, 0.03f}, {4.8f, 1.8f, 0.35f}, 12.0f);
    return rib;
}

void BuildRibCage(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    const MeshPtr& chunks = TemplateParts::SharedMesh<RebornScenery::RibChunks>("Reborn_RibChunks");
    const MeshPtr& seams = TemplateParts::SharedMesh<RebornScenery::RibSeams>("Reborn_RibSeams");
    for (int k = 0; k < kRibCageRibs; ++k) {
        // Starting turns of 0, 19, 38 and 57 degrees keep the ribs' gaps from lining up.
        auto& rib = AddRib(root, "Rib" + std::to_string(k), chunks, seams, kRibSpacing * float(k), 19.0f * float(k));
        auto& turn = rib.AddComponent<Effects::SpectrumTransformReaction>();
        turn.axis = {0, 0, 1};
        turn.coeff = 40.0f;
        turn.randRotationDirection = true;
        turn.smooth = 0.2f;
    }
    AddEmbers(root, float(RebornScenery::kRibCageLength));
}

void BuildSpine(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    const MeshPtr& chunks = TemplateParts::SharedMesh<RebornScenery::HalfRibChunks>("Reborn_HalfRibChunks");
    const MeshPtr& seams = TemplateParts::SharedMesh<RebornScenery::HalfRibSeams>("Reborn_HalfRibSeams");
    for (int k = 0; k < kSpineRibs; ++k) {
        // A slight sway from rib to rib, and each breathes open on the loud parts.
        auto& rib = AddRib(root, "Rib" + std::to_string(k), chunks, seams, kHalfRibSpacing * float(k),
                           6.0f * std::sin(float(k)));
        auto& breathe = rib.AddComponent<Effects::SpectrumScaleReaction>();
        // Only x and y scale, so a rib keeps its thickness along the track. The spine hangs on the
        // root and does not scale with the ribs.
        breathe.axis = {1, 1, 0};
        breathe.coeff = 0.08f;
        breathe.smooth = 6.0f;
    }
    auto& spine = TemplateParts::MeshChild(root, "Spine", TemplateParts::SharedMesh<RebornScenery::SpineLine>("Reborn_Spine"), RebornLook::Ember());
    TemplateParts::Glow(spine, {0.8f, 0.08f, 0.02f}, {3.6f, 0.5f, 0.1f}, 8.0f);
    AddEmbers(root, float(RebornScenery::kSpineLength));
}

} // namespace

MeshUtils::MeshData_f RebornScenery::RibChunks() { return Chunks(kRib); }
MeshUtils::MeshData_f RebornScenery::RibSeams() { return Seams(kRib); }
MeshUtils::MeshData_f RebornScenery::HalfRibChunks() { return Chunks(kHalfRib); }
MeshUtils::MeshData_f RebornScenery::HalfRibSeams() { return Seams(kHalfRib); }

MeshUtils::MeshData_f RebornScenery::SpineLine() {
    MeshSketch sketch;
    // 44 + 1.8 = 45.8, the outer face of an unwobbled chunk at the crown.
    const float top = kHalfRib.radius + kChunkHalfSize.y;
    sketch.AddCrossedLine({0.0f, top, 0.0f}, {0.0f, top, float(kSpineLength)}, {1, 0, 0}, 1.4f);
    return sketch.Build();
}

void RebornScenery::RegisterTemplates() {
    Engine::Templates::Register(kRibCageTemplate, BuildRibCage);
    Engine::Templates::Register(kSpineTemplate, BuildSpine);
}

void RebornScenery::SetScenery(LevelModules::RebornContentCreator& creator) {
    // The two lists pair up by position: keep their order and size the same.
    creator.tunnel_prefabs = {{kRibCageTemplate}, {kSpineTemplate}};
    creator.TunnelLengths = {kRibCageLength, kSpineLength};
}

} // namespace Korvane::Content
