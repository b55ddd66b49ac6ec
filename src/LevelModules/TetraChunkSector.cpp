/*
 * Fills one grid cell with a terrain chunk, computing the mesh in background work and changing the
 * scene through queued actions. Init asks the pool for a chunk and starts the work, which
 * displaces a copy of the template and posts BuildChunk, or RefillChunk if a pooled chunk was
 * found. The sector is barred from destruction from Init until the posted action has run, whether
 * that succeeds or reports a failure. DestroySector waits for the work and returns the chunk to
 * the pool.
 */
#include "LevelModules/TetraChunkSector.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/ITetraChunkGenerator.h"
#include "LevelModules/TetraChunkGo.h"
#include "LevelModules/TetraGrid.h"
#include "MeshUtils/MeshHelper_f.h"

#include <atomic>
#include <chrono>
#include <exception>

namespace Korvane::LevelModules {
using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;
namespace {

// Ids are not reused, so a sector created later at the same key can be told from the one it
// replaced.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// The chunk never leaves the view for its height: spikes rise and fall far beyond the template.
void WidenBounds(Engine::Mesh& mesh) {
    // Has to follow RecalculateBounds, which would replace the widened box with a tight one.
    Engine::Bounds b = mesh.bounds();
    b.min.y -= TetraGrid::kNeverCulledExtent;
    b.max.y += TetraGrid::kNeverCulledExtent;
    mesh.SetBounds(b);
}

void SetFadeFloats(Engine::Material& material, const TetraGrid& grid) {
    material.SetFloat("_FadeRadius0", grid.fadeRadius0);
    material.SetFloat("_FadeRadius1", grid.fadeRadius1);
    material.SetFloat("_FadeHeight", grid.fadeHeight);
}

std::vector<glm::vec3> FreshNormals(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    std::vector<glm::vec3> normals(vertices.size(), glm::vec3(0.0f));
    MeshHelper_f::CalculateNormals(vertices, triangles, normals);
    return normals;
}

} // namespace

TetraChunkSector::TetraChunkSector(ObjectPool<TetraChunkGo>& pool, std::shared_ptr<const MeshData_f> sectorTemplate,
                                   TetraGrid& grid)
    : pool(&pool), sectorTemplate(std::move(sectorTemplate)), grid_(&grid), offset(grid.offset), id_(NextId()) {}

TetraChunkSector::~TetraChunkSector() { WaitForTask(); }

void TetraChunkSector::WaitForTask() {
    // A sector whose Init never ran has no valid future, and finished work needs no flush.
    if (!meshTask.valid() || meshTask.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
    grid_->FlushSectorWork(true); // work still held back for a batch would never finish
    meshTask.wait();
}

// The vertices must come fresh from the template, since the old height decides between top and
// bottom. Adding the key turns local positions into grid ones: key x 64 and centroid 3 sample at
// 67. The centroid goes first because the path-corrected generator tests only that pair against
// the track, so corners with the same centroid get the same verdict.
void TetraChunkSector::Displace(std::vector<glm::vec3>& vertices, const std::vector<glm::vec4>& centroids, glm::vec2 key,
                                const ITetraChunkGenerator& generator, float bottomVertexHei) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        glm::vec3& v = vertices[i];
        const glm::vec4& c = centroids[i];
        v.y = v.y > TetraGrid::kTopThreshold ? generator.GetHei(c.r + key.x, c.b + key.y, v.x + key.x, v.z + key.y)
                                             : bottomVertexHei;
    }
}

void TetraChunkSector::Init() {
    SetCanBeDestroyed(false);
    tetraChunk = pool->Pop();
    // Settled before the work starts, so the background thread never has to look at the chunk
    // itself.
    const bool pooled = tetraChunk.get() != nullptr;

    // Everything the task reads is its own or read-only for the grid's lifetime.
    auto queue = grid_->SectorsQueuePtr();
    const ITetraChunkGenerator* generator = grid_->Generator();
    auto keepGenerator = grid_->GeneratorKeepAlive();
    auto sample = sectorTemplate;
    const glm::vec2 key = Key();
    const float bottom = grid_->bottomVertexHei;
    const std::uint64_t id = id_;
    Grids::Grid2d* grid = grid_->Grid();
    // The action runs only while this very sector is still the grid's sector at its key.
    auto stillMine = [grid, key, id] {
        // Looked up afresh by key instead of keeping a sector pointer, as the cell may by then be
        // empty or hold a newer sector; in both cases the action does nothing.
        auto* s = dynamic_cast<TetraChunkSector*>(grid->Find(key));
        return s && s->Id() == id ? s : nullptr;
    };

    // A promise cannot be copied, so the by-value capture below takes a shared pointer to it.
    auto done = std::make_shared<std::promise<void>>();
    meshTask = done->get_future();
    // A default capture copies only the variables its body names. The cast to void is what brings
    // keepGenerator in, and with it the generator stays alive as long as the work does.
    grid_->StartSectorWork([=] {
        (void)keepGenerator;
        ActionTimelines::ActionQueue::Action placeIt;
        try {
            if (!generator) throw std::logic_error("the terrain has no height generator");
            if (!pooled) {
                MeshData_f mesh = *sample;
                Displace(*mesh.vertices, *sample->colors, key, *generator, bottom);
                mesh.normals = FreshNormals(*mesh.vertices, *mesh.triangles);
                placeIt = [stillMine, mesh = std::move(mesh)]() mutable {
                    if (auto* s = stillMine()) s->BuildChunk(std::move(mesh));
                };
            } else {
                std::vector<glm::vec3> vertices = *sample->vertices;
                Displace(vertices, *sample->colors, key, *generator, bottom);
                std::vector<glm::vec3> normals = FreshNormals(vertices, *sample->triangles);
                placeIt = [stillMine, vertices = std::move(vertices), normals = std::move(normals)]() mutable {
                    if (auto* s = stillMine()) s->RefillChunk(std::move(vertices), std::move(normals));
                };
            }
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Terrain sector mesh failed: ") + e.what());
            // A failure is posted as an action too; without it the sector would stay barred from
            // destruction for good.
            placeIt = [stillMine] {
                if (auto* s = stillMine()) s->SetCanBeDestroyed(true);
            };
        }
        // Done before the result is posted: once the main thread has placed it, removing the sector
        // never waits for this low-priority thread to be scheduled again.
        done->set_value();
        queue->Add(std::move(placeIt));
    });
}

void TetraChunkSector::BuildChunk(MeshData_f mesh) {
    Engine::GameObject* go = grid_->TetraChunkGoPrefab().Instantiate();
    TetraChunkGo* chunk = go ? go->GetComponent<TetraChunkGo>() : nullptr;
    if (!chunk) {
        Engine::Log::Error("Terrain: the chunk template has no TetraChunkGo");
        SetCanBeDestroyed(true);
        return;
    }
    go->SetName("TetraChunkGo");
    chunk->SetCoords(grid_->Coords());
    // The key is a point on the ground plane, so its y becomes the chunk's z.
    chunk->SetPosInCoords({Key().x, offset.y, Key().y});
    std::shared_ptr<Engine::Mesh> engineMesh = mesh.ToMesh();
    engineMesh->SetName("TetraChunk");
    engineMesh->MarkDynamic();
    engineMesh->RecalculateBounds();
    WidenBounds(*engineMesh);
    if (Engine::MeshFilter* mf = chunk->Mf()) mf->mesh = engineMesh;
    if (Engine::MeshRenderer* mr = chunk->Mr())
        if (Engine::Material* material = mr->material()) SetFadeFloats(*material, *grid_);
    tetraChunk = chunk;
    Placed(*chunk);
}

void TetraChunkSector::RefillChunk(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals) {
    TetraChunkGo* chunk = tetraChunk.get();
    Engine::MeshFilter* mf = chunk ? chunk->Mf() : nullptr;
    if (!mf || !mf->mesh) {
        // The pooled chunk went with its scene: build a fresh one from the same heights.
        tetraChunk = nullptr;
        MeshData_f mesh = *sectorTemplate;
        mesh.vertices = std::move(vertices);
        mesh.normals = std::move(normals);
        BuildChunk(std::move(mesh));
        return;
    }
    // Only positions and normals are replaced. The pooled mesh keeps its triangles, so it must
    // have the same vertex layout as this sector's template.
    mf->mesh->SetVertices(vertices);
    mf->mesh->SetNormals(normals);
    mf->mesh->RecalculateBounds();
    WidenBounds(*mf->mesh);
    chunk->SetPosInCoords({Key().x, offset.y, Key().y});
    if (Engine::MeshRenderer* mr = chunk->Mr())
        if (Engine::Material* material = mr->material()) SetFadeFloats(*material, *grid_);
    Placed(*chunk);
}

void TetraChunkSector::Placed(TetraChunkGo& chunk) {
    chunk.SetSector(this);
    // Refreshed at once, so a reused chunk does not show the offset of its former place until its
    // next Update.
    chunk.UpdateMaterial();
    // Comes last: from here on the sector may be removed, and its chunk is fully set up.
    SetCanBeDestroyed(true);
}

void TetraChunkSector::DestroySector() {
    WaitForTask();
    if (TetraChunkGo* chunk = tetraChunk.get()) {
        // The pooled chunk can outlive this sector, so its pointer back is cleared before it is
        // handed over.
        chunk->SetSector(nullptr);
        pool->Push(chunk);
    }
    // With the reference cleared, a second call finds no chunk and cannot push it into the pool
    // twice.
    tetraChunk = nullptr;
}

} // namespace Korvane::LevelModules
