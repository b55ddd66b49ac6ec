/*
 * Samples the track at even steps of time, turns each sampled point's z into a tile cell, and puts
 * one timeline action per new cell. The action later creates the tile, places it in the level's
 * coordinates and connects it to the spectrum.
 */
#include "LevelModules/TiledGroundContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace Korvane::LevelModules {

void TiledGroundContentCreator::CreateGround() {
    const float len = TrackLengthInSec();
    const ISplineBuilder* spline = PointsCreator();
    // An empty track returns before groundLength is checked, so it does not throw.
    if (len <= 0 || !spline || spline->Points().empty()) return;
    if (groundLength <= 0)
        throw std::invalid_argument("Content generator '" + gameObject().name() + "' needs a positive groundLength");
    const auto& points = spline->Points();
    const int count = static_cast<int>(points.size());
    std::set<int> used;
    for (float s = 0; s < len; s += kGroundSampleShare * len) {
        const int j = static_cast<int>(std::clamp(s / len * static_cast<float>(count), 0.0f, static_cast<float>(count - 1)));
        // Rounds up to a multiple of the tile size: with groundLength 50, z 120 gives 150.
        const int cell = static_cast<int>(std::ceil(points[static_cast<std::size_t>(j)].z / groundLength)) * groundLength;
        // Samples run forward in time, so the first one to reach a cell sets its time.
        if (used.insert(cell).second) PlanTile(cell, s - kGroundLead);
    }
}

void TiledGroundContentCreator::PlanTile(int cellZ, float time) {
    ActionTimelineObj().Add(
        [this, cellZ] {
            LevelContents::LevelContentObj* tile = CreateContentObj(ground_prefab);
            if (!tile) return;
            if (CoordinatesAnchor::CoordsTr* coordsTr = tile->CoordsGoComponent()) {
                coordsTr->SetCoords(Coords());
                coordsTr->SetPosInCoords({0, 0, static_cast<double>(cellZ)});
            }
            ConnectSpectrum(tile->gameObject());
        },
        time);
}

} // namespace Korvane::LevelModules
