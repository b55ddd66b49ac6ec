#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Legacy theme's materials: black road strips with acid-green edges, white lines, the spike
// terrain, green-black sky, the rings, the arcs, the waves, the spheres and the snow. Each is made
// once and shared; `plain` variants (low qualities) drop the grid.
struct LegacyMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> Line();
    static std::shared_ptr<Engine::Material> Terrain(float bottomHeight);
    static std::shared_ptr<Engine::Material> Sky();
    static std::shared_ptr<Engine::Material> RingGreen();
    static std::shared_ptr<Engine::Material> RingWhite();
    static std::shared_ptr<Engine::Material> Arcs();
    static std::shared_ptr<Engine::Material> Waves();
    static std::shared_ptr<Engine::Material> Sphere();
    static std::shared_ptr<Engine::Material> Snow();
};

} // namespace Korvane::Content
