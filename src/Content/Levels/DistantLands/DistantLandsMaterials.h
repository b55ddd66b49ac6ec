#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The DistantLands theme's materials: a dark umber road with amber edges and turquoise dashes (the
// contrast the car, crystals and pillars need in a light theme), sandstone shoulders, turquoise
// guide lines, the dunes, the gates' worn stone with their turquoise inlays, and the dawn sky.
// `plain` variants (low qualities) drop the grid.
struct DistantLandsMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> Shoulder(bool plain);
    static std::shared_ptr<Engine::Material> GuideLine();
    static std::shared_ptr<Engine::Material> Sand();
    static std::shared_ptr<Engine::Material> Stone();
    static std::shared_ptr<Engine::Material> Inlay();
    static std::shared_ptr<Engine::Material> Sky();
};

} // namespace Korvane::Content
