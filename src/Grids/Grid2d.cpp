/*
 * Keeps the same sectors in two containers: gridList owns them, while grid maps a snapped key to a
 * plain pointer for lookup. UpdateSectors refreshes or creates the sectors of the window, then
 * removes the expired ones. CreateSector and RemoveSector change both containers together.
 */
#include "Grids/Grid2d.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Grids {

Grid2d::Grid2d(Constructor constructor, int gridSizeX, int gridSizeZ, glm::vec2 sectorSize)
    : constructor(std::move(constructor)), gridSizeX_(gridSizeX), gridSizeZ_(gridSizeZ), sectorSize_(sectorSize) {}

std::size_t Grid2d::KeyHash::operator()(glm::vec2 k) const {
    // + 0 turns -0 into +0: equal keys must hash alike.
    const auto x = std::bit_cast<std::uint32_t>(k.x + 0.0f), z = std::bit_cast<std::uint32_t>(k.y + 0.0f);
    // x fills the high half and z the low half, so (1, 2) and (2, 1) stay distinct before hashing.
    return std::hash<std::uint64_t>{}((std::uint64_t(x) << 32) | z);
}

glm::vec2 Grid2d::KeyOf(glm::vec2 p) const {
    // Floor, not truncation, keeps cells equal in size across zero: with size 10, 27 gives 20 and
    // -3 gives -10.
    return {std::floor(p.x / sectorSize_.x) * sectorSize_.x, std::floor(p.y / sectorSize_.y) * sectorSize_.y};
}

ISector2d* Grid2d::Find(glm::vec2 key) const {
    const auto it = grid.find(key);
    return it == grid.end() ? nullptr : it->second;
}

void Grid2d::UpdateSectors(glm::vec2 pivot, float currTime) {
    for (int i = 0; i < gridSizeZ_; ++i)
        for (int j = 0; j < gridSizeX_; ++j) {
            const glm::vec2 key = KeyOf(pivot + glm::vec2(float(j) * sectorSize_.x, float(i) * sectorSize_.y));
            if (ISector2d* sector = Find(key))
                sector->SetLastAliveTime(currTime);
            else
                CreateSector(key, currTime);
        }
    expired_.clear();
    // The strict comparison keeps a sector refreshed in this pass even when the lifetime is 0.
    for (const auto& sector : gridList)
        if (sector->CanBeDestroyed() && sector->LastAliveTime() + sectorLifetime_ < currTime) expired_.push_back(sector.get());
    // A separate pass, since RemoveSector erases list nodes and would break the loop above.
    for (ISector2d* sector : expired_) RemoveSector(*sector);
    expired_.clear();
}

ISector2d& Grid2d::CreateSector(glm::vec2 key, float currTime) {
    std::unique_ptr<ISector2d> owned = constructor();
    ISector2d& s = *owned;
    grid[key] = &s;
    s.SetKey(key);
    s.SetLastAliveTime(currTime);
    // List iterators survive changes to other nodes, so the sector can keep this one for its own
    // removal.
    s.SetNode(gridList.insert(gridList.end(), std::move(owned)));
    s.Init();
    return s;
}

void Grid2d::RemoveSector(ISector2d& sector) {
    grid.erase(sector.Key());
    const auto node = sector.Node();
    if (!node) return;
    // The list owns the sector: take it out before the node goes, end it, then let it go.
    std::unique_ptr<ISector2d> owned = std::move(**node);
    gridList.erase(*node);
    // With the node cleared first, a RemoveSector call from inside DestroySector would find no
    // node and return.
    owned->SetNode(std::nullopt);
    owned->DestroySector();
}

void Grid2d::DestroySectors() {
    std::vector<ISector2d*> all;
    all.reserve(gridList.size());
    for (const auto& sector : gridList) all.push_back(sector.get());
    for (ISector2d* sector : all) RemoveSector(*sector);
}

} // namespace Grids
