#pragma once
#include "ActionTimelines/ActionQueue.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Grids/Grid2d.h"
#include "LevelModules/ObjectPool.h"
#include "MathUtils/Vector3d.h"
#include "MeshUtils/MeshData_f.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::LevelModules {

class ITetraChunkGenerator;
class TetraChunkGo;

// The spike terrain around the observer: a window of sectors that grows ahead and expires behind,
// their meshes displaced on the lowest-priority worker threads and uploaded on the main thread at
// most one per queue drain, on about half of the frames. Only at the two highest qualities.
class TetraGrid : public Engine::Component {
public:
    static constexpr int kQueueBudgetMs = 30;
    static constexpr int kQueueActionsPerUpdate = 1;
    static constexpr float kTipThreshold = -0.1f;   // template vertices below are spike tips
    static constexpr float kTopThreshold = -0.01f;  // displaced vertices above are spike tops
    static constexpr float kTileScale = 0.98f;
    static constexpr float kTileStepX = 0.52f;
    static constexpr float kTileStepZ = 0.9f;
    static constexpr float kNeverCulledExtent = 1000000.0f;

    // Set by the template or scene that builds it.
    int gridSizeX = 8, gridSizeZ = 8;
    glm::vec2 sectorSize{64.0f, 64.0f};
    float sectorLifetime = 2.0f;
    glm::vec3 offset{0.0f};             // x, z: the window's shift; y: the height the chunks stand at
    glm::vec2 sectorLocalSize{1.0f, 1.0f};
    int sectorDensX = 16, sectorDensZ = 16;
    float height = 1.0f;                // depth of a spike below its top face in the template
    float bottomVertexHei = -100.0f;
    float fadeRadius0 = 0, fadeRadius1 = 0, fadeHeight = 0;
    Engine::TemplateRef tetraChunkGoPrefab;
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow;
    Engine::Ref<Engine::Component> generatorComponent;

    TetraGrid();
    ~TetraGrid() override;

    MathUtils::Vector3d ObserverPositionInCoords;
    const std::shared_ptr<CoordinatesAnchor::CoordsSystem>& Coords() const { return coords_; }
    void SetCoords(std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords) { coords_ = std::move(coords); }
    ActionTimelines::ActionQueue& SectorsQueue() const { return *sectorsQueue_; }
    // Shared with the background tasks, so a result can be posted after the grid is gone.
    const std::shared_ptr<ActionTimelines::ActionQueue>& SectorsQueuePtr() const { return sectorsQueue_; }
    int Seed() const { return seed_; }
    void SetSeed(int seed) { seed_ = seed; }
    const Engine::TemplateRef& TetraChunkGoPrefab() const { return tetraChunkGoPrefab; }
    SoundUtils::SpectrumFlow* SpectrumFlowComponent() const;
    const ITetraChunkGenerator* Generator() const { return generator_; }
    // Also hands the generator this grid (which lets it cache the track) and the grid's seed.
    void SetGenerator(ITetraChunkGenerator* generator);
    // The generator's component, kept alive while background tasks read it; null for a plain generator.
    std::shared_ptr<const void> GeneratorKeepAlive() const;

    const std::shared_ptr<const MeshUtils::MeshData_f>& SectorMesh() const { return sectorMesh_; }
    Grids::Grid2d* Grid() const { return grid_.get(); }
    ObjectPool<TetraChunkGo>& Pool() { return pool_; }
    const std::string& CurrQuality() const { return currQuality_; }
    bool Enabled() const;

    // After the track exists and Coords is set: reads the quality once, resolves the generator
    // (std::bad_cast when the component is none), builds the template, the grid and the pool.
    void Init();
    void Update() override;
    // Removes every sector, destroys the idle chunks and the grid's own object.
    void DestroyModule();
    void OnDestroy() override;

    // A sector's background work, held until FlushSectorWork: the sectors a frame creates go to the
    // worker threads as one task, so the main thread touches the scheduler's lock once a frame. A
    // flush that may not wait keeps the work for a later frame when the lock is busy.
    void StartSectorWork(std::function<void()> work);
    void FlushSectorWork(bool mayWait);

    // The window's corner for the observer, in single precision.
    glm::vec2 Pivot() const;

    // The sector template: interlocking spikes tiled sectorDensX × sectorDensZ, fitted to the
    // sector, every vertex's colour holding its spike's centroid (x in red, z in blue).
    static MeshUtils::MeshData_f CreateSample(const MeshUtils::MeshData_f& sample0, const MeshUtils::MeshData_f& sample1,
                                              float height, float sectorDensX, float sectorDensZ, glm::vec2 sectorSize,
                                              glm::vec2 sectorLocalSize);
    static void SetColorsToCentroid(MeshUtils::MeshData_f& sum, const std::vector<int>& indexes);

private:
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    std::shared_ptr<ActionTimelines::ActionQueue> sectorsQueue_;
    int seed_ = 0;
    ITetraChunkGenerator* generator_ = nullptr;
    std::shared_ptr<const MeshUtils::MeshData_f> sectorMesh_;
    std::unique_ptr<Grids::Grid2d> grid_;
    ObjectPool<TetraChunkGo> pool_;
    std::string currQuality_;
    std::vector<std::function<void()>> sectorWork_;
};

} // namespace Korvane::LevelModules
