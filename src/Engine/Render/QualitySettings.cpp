#include "Engine/Render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Under a software rasteriser the full-screen passes cost most: minimal draws the scene straight to
// the screen, with no sky, no bloom and a nearer fog.
constexpr std::array<QualitySettings::Level, 4> kLevels{{
    {false, 0, 0.55f, false}, // minimal
    {true, 2, 0.75f, true},   // low
    {true, 4, 1.0f, true},    // medium
    {true, 6, 1.0f, true},    // high
}};

} // namespace

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) { level_ = std::clamp(level, 0, 3); }

const QualitySettings::Level& QualitySettings::levelOf(int level) {
    return kLevels[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

void QualitySettings::SetVSyncCount(int count) { vSyncCount_ = std::clamp(count, 1, 2); }

} // namespace Engine
