/*
 * Computes offsets by rotating a vector in the xy plane; up turned by 90 degrees becomes (-1, 0,
 * 0).
 */
#include "LevelModules/SceneryOffsets.h"

#include "Engine/Core/Random.h"

#include <cmath>

namespace Korvane::LevelModules {
using MathUtils::Vector3d;

Vector3d SceneryOffsets::TurnedAboutZ(const Vector3d& axis, double degrees) {
    const double a = degrees * 0.017453292519943295;
    const double c = std::cos(a), s = std::sin(a);
    return {axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
}

Vector3d SceneryOffsets::AroundZ(const Vector3d& axis, float minDistance, float maxDistance) {
    // Drawn in its own statement because C++ leaves the order of two draws within one expression
    // open.
    const Vector3d d = TurnedAboutZ(axis, Engine::Random::Range(0.0f, 360.0f));
    return d * static_cast<double>(Engine::Random::Range(minDistance, maxDistance));
}

} // namespace Korvane::LevelModules
