#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Colorful theme's materials: a bright pastel day, the one light theme. A deep indigo road with
// white edges and rainbow dashes stands out of pastel checker ground; round toys in saturated
// colours; soap-bubble particles. `plain` variants (low qualities) drop the grid.
struct ColorfulMaterials {
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    static constexpr int kToyColors = 5;

    static MaterialPtr Road(bool plain);
    static MaterialPtr Strip(bool plain);
    static MaterialPtr Line();
    static MaterialPtr Ground(bool plain);
    static MaterialPtr Sky();
    // One of kToyColors saturated glossy colours (index taken modulo their count).
    static MaterialPtr Toy(int index);
    static MaterialPtr Bubbles();
};

} // namespace Korvane::Content
