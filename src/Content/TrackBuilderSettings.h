#pragma once
#include "LevelModules/FreeSplineGeometry.h"
#include "LevelModules/OffsettedSplineGeometry.h"

namespace Korvane::Content {

// The builder values the level scenes give their track builders (the component defaults leave
// biScale at zero, which builds no track).
void ApplyLevelSettings(LevelModules::FreeSplineGeometry& builder);
void ApplyLevelSettings(LevelModules::OffsettedSplineGeometry& builder);

} // namespace Korvane::Content
