#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Fireworks theme's materials: a navy festival road with warm white edges and gold dashes, kerbs
// lit red on the left and blue on the right, strings of coloured bulbs on them, the arcs' dark frames
// and bright bulbs, the bursts, and the hazy city night. `plain` variants (low qualities) drop the grid.
struct FireworksMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> KerbLeft(bool plain);
    static std::shared_ptr<Engine::Material> KerbRight(bool plain);
    static std::shared_ptr<Engine::Material> BulbLine();
    static std::shared_ptr<Engine::Material> ArcFrame();
    static std::shared_ptr<Engine::Material> ArcBulbs();
    static std::shared_ptr<Engine::Material> Burst();
    static std::shared_ptr<Engine::Material> Sky();
};

} // namespace Korvane::Content
