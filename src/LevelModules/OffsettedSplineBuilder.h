#pragma once
#include "Engine/Core/Component.h"
#include "LevelModules/OffsettedSplineGeometry.h"

namespace Korvane::LevelModules {

// The level scene's offset track builder: the geometry with its template values on a scene object.
class OffsettedSplineBuilder : public Engine::Component, public OffsettedSplineGeometry {};

} // namespace Korvane::LevelModules
