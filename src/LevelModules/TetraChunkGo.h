#pragma once
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/IPoolable.h"

namespace Korvane::LevelModules {

class TetraChunkSector;

// A terrain sector's scene object: its mesh, placed in the coordinate system, telling its material
// where the observer stands. Idle chunks wait in the grid's pool, hidden far below.
class TetraChunkGo : public CoordinatesAnchor::CoordsTr, public IPoolable {
public:
    static constexpr double kPooledY = -1000.0;

    // Set by the template or scene that builds it.
    Engine::Ref<Effects::SpectrumColorReaction> spectrumColorReaction0, spectrumColorReaction1;

    Engine::MeshFilter* Mf() const { return mf_.get(); }
    Engine::MeshRenderer* Mr() const { return mr_.get(); }
    TetraChunkSector* Sector() const { return sector_; }
    void SetSector(TetraChunkSector* sector) { sector_ = sector; }

    void Awake() override;
    void Start() override;
    void Update() override { UpdateMaterial(); }
    void OnDestroy() override;
    // "_ObserverRelativePos": the observer's scene position relative to this chunk.
    void UpdateMaterial();

    void OnAddedToPool() override;
    void OnRemovedFromPool() override;
    void DestroyObject() override;

private:
    Engine::Ref<Engine::MeshFilter> mf_;
    Engine::Ref<Engine::MeshRenderer> mr_;
    TetraChunkSector* sector_ = nullptr;
};

} // namespace Korvane::LevelModules
