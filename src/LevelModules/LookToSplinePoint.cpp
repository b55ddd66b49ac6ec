#include "LevelModules/LookToSplinePoint.h"

#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Korvane::LevelModules {

void LookToSplinePoint::LookToPoint(const ISplineBuilder& pointsCreator, const CoordinatesAnchor::CoordsSystem& coords,
                                    double t) {
    Engine::Transform& tr = transform();
    const glm::vec3 direction = coords.CoordsPosToScene(pointsCreator.GetPoint(t)) - tr.position();
    const float length = glm::length(direction);
    if (!(length > 0.0f)) return;
    const glm::vec3 forward = direction / length;
    // Straight up or down the world up gives no right axis; the world forward stands in for it.
    const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
    const bool vertical = glm::length(glm::cross(worldUp, forward)) < 1e-6f;
    tr.SetRotation(glm::quatLookAtLH(forward, vertical ? glm::vec3(0.0f, 0.0f, 1.0f) : worldUp));
}

} // namespace Korvane::LevelModules
