/*
 * Moves the object along the horizontal line from the observer to its true place, so that it is
 * shown no farther than the set distance.
 */
#include "LevelModules/FarScenery.h"

#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"

#include <glm/geometric.hpp>

namespace Korvane::LevelModules {

void FarScenery::LateUpdate() {
    const auto* coordsTr = GetComponent<CoordinatesAnchor::CoordsTr>();
    const CoordinatesAnchor::CoordsSystem* coords = coordsTr ? coordsTr->Coords().get() : nullptr;
    const Engine::Transform* observer = coords ? coords->Observer.get() : nullptr;
    if (!observer) return;
    // Taken from the coordinates, not the transform, which may hold the shortened position from an
    // earlier frame.
    const glm::vec3 truePlace = coords->CoordsPosToScene(coordsTr->PosInCoords());
    const glm::vec3 from = observer->position();
    const glm::vec2 flat(truePlace.x - from.x, truePlace.z - from.z);
    const float far = glm::length(flat);
    if (far <= distance) {
        transform().SetPosition(truePlace);
        return;
    }
    // An offset of (6000, 8000) has length 10000, so at distance 3000 it becomes (1800, 2400).
    const glm::vec2 shown = flat / far * distance;
    transform().SetPosition({from.x + shown.x, truePlace.y, from.z + shown.y});
}

} // namespace Korvane::LevelModules
