/*
 * Maps system positions to scene positions through one shared offset, and shifts that offset when
 * the observer strays too far.
 */
#include "CoordinatesAnchor/CoordsSystem.h"

#include "Engine/Core/Log.h"

#include <glm/geometric.hpp>

namespace CoordinatesAnchor {

CoordsSystem::CoordsSystem(float maxDistance_, bool useX, bool useY, bool useZ)
    : maxDistance(maxDistance_), useX_(useX), useY_(useY), useZ_(useZ) {
    // The negated test also catches NaN.
    if (!(maxDistance > 0.0f)) {
        maxDistance = 3000.0f;
        Engine::Log::Error("Trying to create Coords with zero distance threshold");
    }
}

glm::vec3 CoordsSystem::CoordsPosToScene(const Vector3d& posInCoords) const {
    // Adds in double precision and narrows last, so large values that cancel keep their small
    // digits.
    return static_cast<glm::vec3>(posInCoords + _Offset);
}

void CoordsSystem::CheckObserverPos() {
    if (Engine::Transform* observer = Observer.get()) CheckObserverPos(observer->position());
}

void CoordsSystem::CheckObserverPos(glm::vec3 trPos) {
    glm::vec3 v = trPos;
    if (!useX_) v.x = 0.0f;
    if (!useY_) v.y = 0.0f;
    if (!useZ_) v.z = 0.0f;
    if (!(glm::length(v) > maxDistance)) return;
    // With a limit of 3000 and an observer at x = 3000.5, the offset drops by 3000. It must change
    // before the event, because handlers read it.
    _Offset -= Vector3d::Floor(Vector3d(v));
    OnCoordsTranslated.Invoke();
}

} // namespace CoordinatesAnchor
