#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Vega theme's materials: a dark violet road with cyan-white edges, cyan and magenta rails,
// dim magenta side wings, a violet floor grid far below, and the night sky. Shared by every segment
// of a strip; `plain` variants (low qualities) drop the grid.
struct VegaMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> RailCyan();
    static std::shared_ptr<Engine::Material> RailMagenta();
    static std::shared_ptr<Engine::Material> Wing(bool plain);
    static std::shared_ptr<Engine::Material> Floor(bool plain);
    static std::shared_ptr<Engine::Material> Sky();
    // The obelisks' dark glossy stone; their edges and the arcs glow in the rail colours.
    static std::shared_ptr<Engine::Material> Obelisk();
};

} // namespace Korvane::Content
