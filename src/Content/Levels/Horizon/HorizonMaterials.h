#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Horizon theme's materials: a glossy purple road with peach edges and a pink grid, the sea
// strip with its wave lines, peach and hot pink lines, the arks' hot pink bands and peach rings, and
// the sunset sky. `plain` variants (low qualities) drop the grid.
struct HorizonMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> Sea(bool plain);
    static std::shared_ptr<Engine::Material> LinePeach();
    static std::shared_ptr<Engine::Material> LinePink();
    static std::shared_ptr<Engine::Material> Sky();
};

} // namespace Korvane::Content
