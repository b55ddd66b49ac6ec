/*
 * Adapts the noise terrain to a track. Setting the grid copies the builder's points and depth
 * index; GetHei then works from those copies, first settling the flat start and the dead line, and
 * only after them the raised ground and the trench.
 */
#include "LevelModules/TetraChunkPathCorrectedGenerator.h"

#include "LevelModules/OffsettedSplineBuilder.h"

#include <algorithm>
#include <cmath>

namespace Korvane::LevelModules {

void TetraChunkPathCorrectedGenerator::SetTetraGrid_module(TetraGrid* grid) {
    TetraChunkDefaultGenerator::SetTetraGrid_module(grid);
    if (const OffsettedSplineBuilder* builder = pointsCreator.get()) {
        points = builder->Points();
        points_index_z = builder->Points_index_z();
        outroLen = builder->outroLen;
        trackMinHeight = builder->minHeight;
    }
}

float TetraChunkPathCorrectedGenerator::GetHei(float x, float z, float xx, float zz) const {
    const float h = TetraChunkDefaultGenerator::GetHei(x, z, xx, zz);
    const int n = static_cast<int>(points.size());
    if (n == 0 || points_index_z.empty()) return h; // no track to follow
    const int iz = std::clamp(static_cast<int>(z), 0, static_cast<int>(points_index_z.size()) - 1);
    if (points_index_z[std::size_t(iz)] == 0) return 0.0f;
    const int deadLine = std::clamp(n - outroLen, 0, n - 1);
    if (std::trunc(points[std::size_t(deadLine)].z - deadLineOffset) <= z) return kBeyondDeadLine;
    const int k = std::clamp(points_index_z[std::size_t(iz)], 0, n - 1);
    // With h 7, the track at 10 and trackMinHeight 4, the ground rises to 10; a point within
    // xThreshold then caps it at 10 - 2 = 8 for a yThreshold of 2.
    double r = h + (points[std::size_t(k)].y - trackMinHeight) * 0.5;
    for (int i = -kNeighbours; i <= kNeighbours; ++i) {
        const auto& p = points[std::size_t(std::clamp(k + i, 0, n - 1))];
        if (std::abs(p.x - x) < xThreshold) r = std::min(r, p.y - yThreshold);
    }
    return static_cast<float>(r);
}

} // namespace Korvane::LevelModules
