#pragma once
#include "LevelModules/LevelContents/LevelContentObj.h"

#include <glm/vec3.hpp>

namespace Korvane::Characters {
class SplineRacer;
}

namespace Korvane::LevelModules::LevelContents {

// A room of the station theme; z of `size` is its length along the track.
class Room : public LevelContentObj {
public:
    glm::vec3 size{0.0f}; // set by its template

    void DestroyRoom(Characters::SplineRacer* character);
};

} // namespace Korvane::LevelModules::LevelContents
