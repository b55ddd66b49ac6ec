/*
 * Ties a chunk's scene object to its sector, the observer and the pool. Awake finds the mesh
 * parts, Start passes the sound flow to the colour reactions and Update refreshes the observer
 * offset. Pooling just hides and moves the chunk, so its mesh stays for the next sector to refill.
 */
#include "LevelModules/TetraChunkGo.h"

#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/TetraChunkSector.h"
#include "LevelModules/TetraGrid.h"

namespace Korvane::LevelModules {

void TetraChunkGo::Awake() {
    mf_ = GetComponent<Engine::MeshFilter>();
    mr_ = GetComponent<Engine::MeshRenderer>();
}

void TetraChunkGo::Start() {
    // The flow is reached through the sector, so SetSector has to come before Start for the
    // reactions to be connected here.
    TetraGrid* grid = sector_ ? sector_->TetraGrid_module() : nullptr;
    SoundUtils::SpectrumFlow* flow = grid ? grid->SpectrumFlowComponent() : nullptr;
    if (!flow) return;
    for (const auto& reaction : {spectrumColorReaction0, spectrumColorReaction1})
        if (auto* r = reaction.get()) r->SetSpectrumFlowMonoBeh(flow);
}

void TetraChunkGo::UpdateMaterial() {
    static const int observerRelativePos = Engine::PropertyToID("_ObserverRelativePos");
    Engine::MeshRenderer* renderer = mr_.get();
    Engine::Transform* observer = _coords ? _coords->Observer.get() : nullptr;
    // The offset differs from chunk to chunk, so it is written only to a material the renderer
    // owns; a shared one would hold a single value for all its users.
    if (!renderer || !observer || !renderer->hasOwnMaterial()) return;
    const glm::vec3 relative = observer->position() - transform().position();
    renderer->material()->parameters().SetVector(observerRelativePos, glm::vec4(relative, 0.0f));
}

void TetraChunkGo::OnDestroy() {
    CoordsTr::OnDestroy();
    // Each chunk owns its mesh: it goes with the chunk instead of waiting for the asset sweep.
    if (Engine::MeshFilter* mf = mf_.get()) mf->mesh.reset();
}

void TetraChunkGo::OnAddedToPool() {
    gameObject().SetActive(false);
    SetPosInCoords({0.0, kPooledY, 0.0});
}

void TetraChunkGo::OnRemovedFromPool() { gameObject().SetActive(true); }

void TetraChunkGo::DestroyObject() {
    if (!gameObject().destroyed()) Engine::Destroy(gameObject());
}

} // namespace Korvane::LevelModules
