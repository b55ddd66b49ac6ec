#include "UI/Modules/SplineCarModules/AutoSteer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Korvane::UI::Modules::SplineCarModules {
namespace {

constexpr float kPillarWeight = 100.0f; // one pillar outweighs any row of crystals
// A pillar matters once it is this share of the reach away: time enough to leave its lane, late
// enough to take a crystal before it in the same lane.
constexpr float kDangerShare = 0.4f;
constexpr float kMoveCost = 0.01f;      // per lane step: between equals, stay
constexpr int kMaxLanes = 16;

} // namespace

float AutoSteer::ChooseLane(std::span<const Sighting> seen, float current, const Lanes& lanes, float reach) {
    if (!(lanes.len > 0.0f) || !(reach > 0.0f)) return current;
    // The taps control clamps its steps at the edges, so the edges are lanes too.
    std::array<float, kMaxLanes> lane{};
    std::array<float, kMaxLanes> score{};
    std::size_t count = 0;
    const int steps = std::min(static_cast<int>(std::ceil((lanes.max - lanes.min) / lanes.len)), kMaxLanes / 2 - 1);
    for (int k = -steps; k <= steps; ++k) {
        const float l = std::clamp(current + static_cast<float>(k) * lanes.len, lanes.min, lanes.max);
        if (count > 0 && l == lane[count - 1]) continue;
        lane[count] = l;
        score[count] = -kMoveCost * std::abs(l - current) / lanes.len;
        ++count;
    }
    for (const Sighting& s : seen) {
        if (s.ahead < 0.0f) continue;
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < count; ++i)
            if (std::abs(s.side - lane[i]) < std::abs(s.side - lane[nearest])) nearest = i;
        if (std::abs(s.side - lane[nearest]) > lanes.len * 0.75f) continue; // off the road
        if (s.kind == Kind::Crystal) score[nearest] += std::exp2(-3.0f * s.ahead / reach);
        else if (s.ahead < kDangerShare * reach) score[nearest] -= kPillarWeight * (2.0f - s.ahead / reach);
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (score[i] > score[best] || (score[i] == score[best] && std::abs(lane[i] - current) < std::abs(lane[best] - current)))
            best = i;
    return lane[best];
}

int AutoSteer::StepTowards(float current, float target) {
    if (target > current + 1e-3f) return 1;
    if (target < current - 1e-3f) return -1;
    return 0;
}

} // namespace Korvane::UI::Modules::SplineCarModules
