#pragma once
#include "Engine/Core/Ref.h"
#include "Grids/ISector2d.h"
#include "LevelModules/ObjectPool.h"
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

namespace Korvane::LevelModules {

class TetraChunkGo;
class TetraGrid;

// One terrain sector: its mesh is displaced on a background thread and handed to the main thread
// through the grid's queue, which gives it a chunk object (a pooled one refilled, or a new one).
// Until then the sector cannot be destroyed.
class TetraChunkSector : public Grids::Sector2dBase {
public:
    TetraChunkSector(ObjectPool<TetraChunkGo>& pool, std::shared_ptr<const MeshUtils::MeshData_f> sectorTemplate,
                     TetraGrid& grid);
    ~TetraChunkSector() override;

    TetraGrid* TetraGrid_module() const { return grid_; }
    TetraChunkGo* TetraChunk() const { return tetraChunk.get(); }
    std::uint64_t Id() const { return id_; }

    void Init() override;
    // Waits for the background work, then returns the chunk to the pool.
    void DestroySector() override;

    // The template's vertex heights for this sector: tops from the generator, tips at the bottom height.
    static void Displace(std::vector<glm::vec3>& vertices, const std::vector<glm::vec4>& centroids, glm::vec2 key,
                         const class ITetraChunkGenerator& generator, float bottomVertexHei);

private:
    void BuildChunk(MeshUtils::MeshData_f mesh);
    void RefillChunk(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals);
    void Placed(TetraChunkGo& chunk);
    void WaitForTask();

    ObjectPool<TetraChunkGo>* pool;
    std::shared_ptr<const MeshUtils::MeshData_f> sectorTemplate;
    TetraGrid* grid_;
    glm::vec3 offset;
    Engine::Ref<TetraChunkGo> tetraChunk;
    std::future<void> meshTask;
    std::uint64_t id_;
};

} // namespace Korvane::LevelModules
