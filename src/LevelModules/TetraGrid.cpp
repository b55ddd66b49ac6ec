/*
 * Keeps a window of terrain sectors around an observer, with sector work done in the background
 * and its results taken up on the main thread. Init builds one template mesh and a grid whose
 * factory gives it to each new sector. Update then moves the window, passes the work collected by
 * StartSectorWork to the lowest-priority scheduler as one batch, and on some frames drains the
 * result queue. Until Init has run there is no grid and Update returns at once. Teardown flushes
 * held work before it destroys sectors, because a sector waits for its task.
 */
#include "LevelModules/TetraGrid.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "LevelModules/ITetraChunkGenerator.h"
#include "LevelModules/TetraChunkGo.h"
#include "LevelModules/TetraChunkSector.h"
#include "Managers/PriorityScheduler.h"
#include "Managers/QualityManager.h"
#include "MeshUtils/MeshHelper_f.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <typeinfo>

namespace Korvane::LevelModules {
using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;

TetraGrid::TetraGrid() : sectorsQueue_(std::make_shared<ActionTimelines::ActionQueue>(kQueueBudgetMs, kQueueActionsPerUpdate)) {}

// The explicit reset also fixes the member order: grid_ is declared before pool_, so by default it
// would be destroyed after the pool its sectors point to.
TetraGrid::~TetraGrid() {
    // Work still held here has not reached a worker yet, and a sector waiting for it would never
    // finish waiting. The flush may therefore block on the lock.
    FlushSectorWork(true);
    grid_.reset(); // each sector waits for its work, which must not outlive the grid
}

void TetraGrid::StartSectorWork(std::function<void()> work) { sectorWork_.push_back(std::move(work)); }

void TetraGrid::FlushSectorWork(bool mayWait) {
    if (sectorWork_.empty()) return;
    // The list is shared between the task and this function, so a refused batch can be moved back
    // into sectorWork_ below.
    auto work = std::make_shared<std::vector<std::function<void()>>>(std::move(sectorWork_));
    sectorWork_.clear();
    Managers::PriorityScheduler::Task batch = [work] {
        for (const auto& w : *work) w();
    };
    auto& scheduler = Managers::PriorityScheduler::Lowest();
    if (mayWait)
        scheduler.QueueTask(std::move(batch));
    else if (!scheduler.TryQueueTask(batch))
        sectorWork_ = std::move(*work); // the workers hold the lock: next frame
}

SoundUtils::SpectrumFlow* TetraGrid::SpectrumFlowComponent() const { return spectrumFlow.get(); }

// The seed is copied at this moment: a later SetSeed changes the grid's own value but does not
// reach the generator. Null just clears the generator.
void TetraGrid::SetGenerator(ITetraChunkGenerator* generator) {
    generator_ = generator;
    if (!generator) return;
    generator->SetTetraGrid_module(this);
    generator->SetSeed(seed_);
}

// The cast goes sideways from the generator interface to Component, so it also yields null when no
// generator is set.
std::shared_ptr<const void> TetraGrid::GeneratorKeepAlive() const {
    if (auto* component = dynamic_cast<const Engine::Component*>(generator_)) return component->shared_from_this();
    return nullptr;
}

bool TetraGrid::Enabled() const {
    using Constants::PrefsConstants;
    return currQuality_ == PrefsConstants::prefs_quality_high || currQuality_ == PrefsConstants::prefs_quality_medium;
}

void TetraGrid::Init() {
    currQuality_ = Managers::QualityManager::CurrQuality();
    sectorsQueue_ = std::make_shared<ActionTimelines::ActionQueue>(kQueueBudgetMs, kQueueActionsPerUpdate);
    // A generator set earlier through SetGenerator wins over generatorComponent.
    if (!generator_ && generatorComponent) {
        auto* generator = dynamic_cast<ITetraChunkGenerator*>(generatorComponent.get());
        if (!generator) throw std::bad_cast();
        SetGenerator(generator);
    }
    const MeshData_f sample0 = MeshHelper_f::CreateTetra();
    MeshData_f sample1 = MeshHelper_f::CreateTetra();
    // Half a turn about y gives the second spike the opposite orientation, so that alternating
    // tiles interlock.
    MeshHelper_f::Rotate(sample1, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    sectorMesh_ = std::make_shared<const MeshData_f>(CreateSample(sample0, sample1, height, float(sectorDensX),
                                                                  float(sectorDensZ), sectorSize, sectorLocalSize));
    grid_ = std::make_unique<Grids::Grid2d>(
        [this]() -> std::unique_ptr<Grids::ISector2d> {
            return std::make_unique<TetraChunkSector>(pool_, sectorMesh_, *this);
        },
        gridSizeX, gridSizeZ, sectorSize);
    grid_->SetSectorLifetime(sectorLifetime);
    // The worker threads start now, behind the loading screen, not in the first frame of the race.
    if (Enabled()) Managers::PriorityScheduler::Lowest().QueueTask([] {});
}

// The window is centred by stepping back half its size. With 8 sectors of 64 and no offset, an
// observer at x 100, z 500 gives 100 - 256 = -156 and 500 - 256 = 244. The y of sectorSize is its
// extent along z.
glm::vec2 TetraGrid::Pivot() const {
    const glm::vec2 observer(float(ObserverPositionInCoords.x), float(ObserverPositionInCoords.z));
    return observer - 0.5f * glm::vec2(float(gridSizeX) * sectorSize.x, float(gridSizeZ) * sectorSize.y) +
           glm::vec2(offset.x, offset.z);
}

void TetraGrid::Update() {
    if (!grid_ || !Enabled()) return;
    // This comes before the flush, so that sectors created now can have their work handed over in
    // the same frame.
    grid_->UpdateSectors(Pivot(), float(Engine::Time::time()));
    // The worker threads run at the lowest priority and may hold a shared lock while not running:
    // a frame never waits for one of them, it hands over and collects on a later frame instead.
    FlushSectorWork(false);
    // About every other frame: uploads are spread out so that no frame carries many of them.
    if (Engine::Random::Range(0, 2) == 0) sectorsQueue_->UpdateActionQueue();
}

void TetraGrid::DestroyModule() {
    FlushSectorWork(true);
    // Sectors must go before the pool is cleared: they return their chunks to it, and chunks
    // returned after Clear would be left behind.
    if (grid_) grid_->DestroySectors();
    pool_.Clear();
    Engine::Destroy(gameObject());
}

void TetraGrid::OnDestroy() {
    // The scene destroys the chunk objects itself; only the background work must end first.
    FlushSectorWork(true);
    if (grid_) grid_->DestroySectors();
}

MeshData_f TetraGrid::CreateSample(const MeshData_f& sample0, const MeshData_f& sample1, float height, float sectorDensX,
                                   float sectorDensZ, glm::vec2 sectorSize, glm::vec2 sectorLocalSize) {
    MeshData_f s0 = sample0, s1 = sample1;
    for (MeshData_f* s : {&s0, &s1}) {
        s->colors = std::vector<glm::vec4>(s->vertices->size(), glm::vec4(0.0f));
        for (glm::vec3& v : *s->vertices)
            if (v.y < kTipThreshold) v.y = -height;
        // Scales x and z only, so the tip depth just set stays at -height.
        MeshHelper_f::Scale(*s, glm::vec3(kTileScale, 1.0f, kTileScale));
    }
    std::vector<MeshData_f> tiles;
    // The flag runs on across rows. With 16 columns it is true again at each row's start, so a
    // column repeats one shape; an odd column count makes rows start with alternating shapes.
    bool t = true;
    for (int i = 0; float(i) < sectorDensZ; ++i)
        for (int c = 0; float(c) < sectorDensX; ++c) {
            MeshData_f tile = t ? s0 : s1;
            MeshHelper_f::Translate(tile, glm::vec3(float(c) * kTileStepX, 0.0f, float(i) * kTileStepZ));
            tiles.push_back(std::move(tile));
            t = !t;
        }
    std::vector<int> indexes;
    MeshData_f sum = MeshHelper_f::Combine(tiles, indexes);
    const Engine::Bounds b0 = MeshHelper_f::GetBounds(*sum.vertices);
    // With the smallest corner moved to zero, the maximum of the new bounds equals the full
    // extent, and one division gives the scale. A mesh 8 wide in a 64 wide sector is scaled by 8.
    MeshHelper_f::Translate(sum, glm::vec3(-b0.min.x, 0.0f, -b0.min.z));
    const Engine::Bounds b1 = MeshHelper_f::GetBounds(*sum.vertices);
    MeshHelper_f::Scale(sum, glm::vec3(sectorSize.x / b1.max.x, 1.0f, sectorSize.y / b1.max.z));
    MeshHelper_f::Scale(sum, glm::vec3(sectorLocalSize.x, 1.0f, sectorLocalSize.y));
    // Centroids come last, since the moves and scales above would leave earlier ones out of step
    // with the vertices.
    SetColorsToCentroid(sum, indexes);
    return sum;
}

// Each entry of indexes is the exclusive end of one spike's vertices: {3, 7} means vertices 0 to
// 2, then 3 to 6. An empty range skips the division by zero.
void TetraGrid::SetColorsToCentroid(MeshData_f& sum, const std::vector<int>& indexes) {
    const std::vector<glm::vec3>& vertices = *sum.vertices;
    std::vector<glm::vec4>& colors = *sum.colors;
    int begin = 0;
    for (int end : indexes) {
        glm::vec2 mean(0.0f);
        for (int v = begin; v < end; ++v) mean += glm::vec2(vertices[std::size_t(v)].x, vertices[std::size_t(v)].z);
        if (end > begin) mean /= float(end - begin);
        for (int v = begin; v < end; ++v) colors[std::size_t(v)] = glm::vec4(mean.x, 0.0f, mean.y, 0.0f);
        begin = end;
    }
}

} // namespace Korvane::LevelModules
