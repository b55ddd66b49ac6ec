#pragma once
#include "Grids/ISector2d.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Grids {

// A horizontal grid of sectors kept around a moving window: each update makes sure every cell of
// the window exists (keys snapped to the sector size, so lookups are exact) and removes the
// sectors that have been outside it for longer than their lifetime.
class Grid2d {
public:
    using Constructor = std::function<std::unique_ptr<ISector2d>()>;

    Grid2d(Constructor constructor, int gridSizeX, int gridSizeZ, glm::vec2 sectorSize);
    virtual ~Grid2d() = default;
    Grid2d(const Grid2d&) = delete;
    Grid2d& operator=(const Grid2d&) = delete;

    int GridSizeX() const { return gridSizeX_; }
    int GridSizeZ() const { return gridSizeZ_; }
    glm::vec2 SectorSize() const { return sectorSize_; }
    float SectorLifetime() const { return sectorLifetime_; }
    void SetSectorLifetime(float seconds) { sectorLifetime_ = seconds; }

    // The window's corner is `pivot`; it covers GridSizeX × GridSizeZ sectors towards +x and +z.
    virtual void UpdateSectors(glm::vec2 pivot, float currTime);
    virtual ISector2d& CreateSector(glm::vec2 key, float currTime);
    virtual void RemoveSector(ISector2d& sector);
    void DestroySectors();

    // The key of the sector that holds point p.
    glm::vec2 KeyOf(glm::vec2 p) const;
    ISector2d* Find(glm::vec2 key) const;
    const SectorList& Sectors() const { return gridList; }
    std::size_t Count() const { return gridList.size(); }

private:
    struct KeyHash {
        std::size_t operator()(glm::vec2 k) const;
    };

    Constructor constructor;
    int gridSizeX_;
    int gridSizeZ_;
    glm::vec2 sectorSize_;
    float sectorLifetime_ = 0.0f;
    std::unordered_map<glm::vec2, ISector2d*, KeyHash> grid;
    SectorList gridList;
    std::vector<ISector2d*> expired_; // kept between updates: the pass allocates nothing
};

} // namespace Grids
