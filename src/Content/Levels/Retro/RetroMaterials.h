#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The two synthwave themes' materials. Retro: an 80s sunset, a purple road with magenta edges over
// a magenta grid floor, yellow rails, black palm silhouettes, a cyan and magenta wireframe city.
// Retro_2: the same era at night, a dark blue road with cyan edges, magenta rails, palms and
// wireframe ranges under a moon. `plain` variants (low qualities) drop the grid.
struct RetroMaterials {
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    static MaterialPtr Road(bool plain);
    static MaterialPtr Shoulder(bool plain);
    static MaterialPtr Rail();
    static MaterialPtr Floor(bool plain);
    static MaterialPtr Sky();
    static MaterialPtr PalmSilhouette();
    static MaterialPtr PalmRim();
    static MaterialPtr CityBody();
    static MaterialPtr CityLines();

    static MaterialPtr NightRoad(bool plain);
    static MaterialPtr NightShoulder(bool plain);
    static MaterialPtr NightRail();
    static MaterialPtr NightFloor(bool plain);
    static MaterialPtr NightSky();
    static MaterialPtr NightPalmSilhouette();
    static MaterialPtr NightPalmRim();
    static MaterialPtr Mountains();
    static MaterialPtr FarRange();
};

} // namespace Korvane::Content
