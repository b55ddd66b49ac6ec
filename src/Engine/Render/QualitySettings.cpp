#include "Engine/Render/QualitySettings.h"

#include <algorithm>

namespace Engine {

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) { level_ = std::clamp(level, 0, 3); }

void QualitySettings::SetVSyncCount(int count) { vSyncCount_ = std::clamp(count, 1, 2); }

} // namespace Engine
