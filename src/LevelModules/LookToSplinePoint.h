#pragma once
#include "CoordinatesAnchor/CoordsSystem.h"
#include "Engine/Core/Component.h"
#include "LevelModules/ISplineBuilder.h"

namespace Korvane::LevelModules {

// Turns its object so that its forward axis points at a point of the track, world up as the hint.
class LookToSplinePoint : public Engine::Component {
public:
    // Leaves the rotation alone when the point is where the object stands.
    void LookToPoint(const ISplineBuilder& pointsCreator, const CoordinatesAnchor::CoordsSystem& coords, double t);
};

} // namespace Korvane::LevelModules
