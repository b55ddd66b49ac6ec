#pragma once
#include "MathUtils/Vector3d.h"

namespace Korvane::LevelModules {

// Offsets of scenery scattered around the track, drawn from the engine's global random source.
struct SceneryOffsets {
    // `axis` turned about the world z axis by `degrees`.
    static MathUtils::Vector3d TurnedAboutZ(const MathUtils::Vector3d& axis, double degrees);
    // `axis` turned about z by a random 0-360 degrees (drawn first), times a random distance in
    // [minDistance, maxDistance].
    static MathUtils::Vector3d AroundZ(const MathUtils::Vector3d& axis, float minDistance, float maxDistance);
};

} // namespace Korvane::LevelModules
