/*
 * Turns the arc mesh data into two spawnable templates and names them to the level's content
 * creator. When a template is built, BuildArc takes the shared meshes for its variant, adds the
 * frame and glowing bulbs as children, then places a firework at each burst point. Meshes are
 * shared between arcs, while each firework gets a particle system and colour of its own.
 */
#include "Content/Levels/Fireworks/FireworksSceneryTemplates.h"

#include "Content/Levels/Fireworks/FireworksMaterials.h"
#include "Content/Levels/Fireworks/FireworksSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumBurstReaction.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/FireworksContentCreator.h"

#include <array>
#include <memory>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

struct ArcMeshes {
    MeshPtr frame, bulbs;
    std::vector<glm::vec3> burstPoints;
};

// Built once, on first use: every arc of a kind draws the same two meshes.
const ArcMeshes& MeshesOf(int variant) {
    // A function-local static is initialised once, even if several threads arrive together, and
    // the references handed out stay valid until the program ends.
    static const std::array<ArcMeshes, 2> meshes = [] {
        std::array<ArcMeshes, 2> out;
        for (int v = 0; v < 2; ++v) {
            const auto arc = v == 0 ? FireworksSceneryMeshes::RoundArch() : FireworksSceneryMeshes::GarlandGate();
            out[std::size_t(v)] = {TemplateParts::ToMesh(arc.frame, "Fireworks_ArcFrame"),
                                   TemplateParts::ToMesh(arc.bulbs, "Fireworks_ArcBulbs"), arc.burstPoints};
        }
        return out;
    }();
    // The variant must be 0 or 1, the order filled in above: round arch, then garland gate.
    return meshes[std::size_t(variant)];
}

// A saturated colour of a random hue, bright enough to bloom.
glm::vec4 FireworkColour() {
    const float h = Engine::Random::value() * 6.0f;
    // Piecewise ramps around the colour wheel, clamped to 0..1: h = 0 gives red, 2 green and 4
    // blue, with blends between them.
    const glm::vec3 hue = glm::clamp(glm::vec3(std::abs(h - 3.0f) - 1.0f, 2.0f - std::abs(h - 2.0f), 2.0f - std::abs(h - 4.0f)),
                                     0.0f, 1.0f);
    // Mixing in 15% white keeps every channel above zero; pure red ends up as (3.0, 0.45, 0.45).
    return {glm::mix(glm::vec3(1.0f), hue, 0.85f) * 3.0f, 1.0f};
}

// A firework over the arc: a ring of sparks thrown out when the music turns loud, falling as it fades.
void AddFirework(Engine::GameObject& root, glm::vec3 at) {
    auto& go = Engine::GameObject::Create("Firework");
    go.transform().SetParent(&root.transform(), false);
    go.transform().SetLocalPosition(at);
    auto& sparks = go.AddComponent<Engine::ParticleSystem>();
    sparks.SetSharedMaterial(FireworksMaterials::Burst());
    // With no start on awake and a zero rate, the system emits nothing by itself; the burst
    // reaction below supplies the sparks.
    sparks.playOnAwake = false;
    sparks.rateOverTime = 0.0f;
    // Room for three full bursts of 80 sparks at once.
    sparks.maxParticles = 240;
    sparks.startLifetime = 1.5f;
    sparks.startSpeed = 11.0f;
    sparks.startSize = 1.1f;
    // Drawn once per object as it is built, so the three fireworks of one arc can differ in hue.
    sparks.startColor = FireworkColour();
    // Over the 1.5 lifetime this pulls a spark down by about 5.6 units (half of 5 times 1.5
    // squared).
    sparks.gravity = {0.0f, -5.0f, 0.0f};
    sparks.randomDirection = 1.0f;
    sparks.boxSize = {0.5f, 0.5f, 0.5f};
    auto& burst = go.AddComponent<Effects::SpectrumBurstReaction>();
    burst.threshold = 0.55f; // about the loudest tenth of a track's frames
    burst.rearm = 0.6f;
    burst.count = 80;
    burst.minInterval = 0.4f;
    burst.speedCoeff = 0.8f;
}

void BuildArc(Engine::GameObject& root, int variant) {
    const ArcMeshes& meshes = MeshesOf(variant);
    TemplateParts::SceneryRoot(root);
    TemplateParts::MeshChild(root, "Frame", meshes.frame, FireworksMaterials::ArcFrame());
    auto& bulbs = TemplateParts::MeshChild(root, "Bulbs", meshes.bulbs, FireworksMaterials::ArcBulbs());
    // Both glow colours are greys, so the reaction changes the bulbs' brightness and leaves their
    // vertex hues alone.
    TemplateParts::Glow(bulbs, {1.3f, 1.3f, 1.3f}, {4.0f, 4.0f, 4.0f}, 12.0f);
    for (const glm::vec3& at : meshes.burstPoints) AddFirework(root, at);
}

} // namespace

void RegisterFireworksSceneryTemplates() {
    Engine::Templates::Register(kFireworksArc0Template, [](Engine::GameObject& root) { BuildArc(root, 0); });
    Engine::Templates::Register(kFireworksArc1Template, [](Engine::GameObject& root) { BuildArc(root, 1); });
}

void SetFireworksScenery(LevelModules::FireworksContentCreator& creator) {
    // These constants are also the registration keys above, which ties each slot to its variant.
    creator.arc0_prefab = {kFireworksArc0Template};
    creator.arc1_prefab = {kFireworksArc1Template};
}

} // namespace Korvane::Content
