/*
 * Gathers the renderers below the car once, at start, and rewrites their materials in every
 * LateUpdate. Particle systems are switched off and kept out of the list. The others are told
 * apart by shader name each frame, so a swapped material is still treated correctly, but a
 * renderer added after Start is not picked up.
 */
#include "Effects/GhostLook.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"

namespace Korvane::Effects {
namespace {

constexpr int kGhostQueue = 3000; // with the transparent things, drawn back to front

} // namespace

void GhostLook::Start() {
    std::vector<Engine::Renderer*> found;
    gameObject().GetComponentsInChildren(found);
    for (Engine::Renderer* r : found) {
        if (auto* exhaust = dynamic_cast<Engine::ParticleSystem*>(r)) exhaust->SetEnabled(false);
        else renderers_.emplace_back(r);
    }
}

void GhostLook::LateUpdate() {
    for (const auto& ref : renderers_) {
        Engine::Renderer* r = ref.get();
        Engine::Material* m = r ? r->material() : nullptr;
        if (!m) continue;
        // With depth writes on, the see-through surfaces would hide whatever is drawn behind them
        // later.
        m->state.zWrite = false;
        m->state.renderQueue = kGhostQueue;
        if (m->shader() && m->shader()->name() == "car") {
            m->state.blend = Engine::BlendMode::Alpha;
            m->SetColor("_MainCol", paint);
            m->SetColor("_BackEmissionCol", rim);
            m->SetColor("_EmissionCol", {0, 0, 0, 0});
        } else {
            // The underglow would trail the player's colour behind the ghost.
            m->state.blend = Engine::BlendMode::Additive;
            // Scales alpha along with the colour: the defaults give (0.175, 0.375, 0.5, 0.5).
            m->SetColor("_Color", rim * glowShare);
        }
    }
}

} // namespace Korvane::Effects
