#pragma once
#include "Engine/Core/Component.h"

namespace Korvane::LevelModules {

// Scenery that stands far beyond the fog (the city or the ranges at the track's end) shown on the
// horizon: while the coordinate system's observer is farther than `distance` from the object's
// true place (its coordinate component's), it stands `distance` away from the observer in that
// direction, at its true height; nearer, at its true place.
class FarScenery : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    float distance = 3000;

    void LateUpdate() override;
};

} // namespace Korvane::LevelModules
