#include "Engine/Render/QualitySettings.h"

#include <algorithm>

namespace Engine {

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) { level_ = std::clamp(level, 0, 3); }

} // namespace Engine
