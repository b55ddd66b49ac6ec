#pragma once
#include "Engine/Core/Component.h"
#include "LevelModules/FreeSplineGeometry.h"

namespace Korvane::LevelModules {

// The level scene's free track builder: the geometry with its template values on a scene object.
class FreeSplineBuilder : public Engine::Component, public FreeSplineGeometry {};

} // namespace Korvane::LevelModules
