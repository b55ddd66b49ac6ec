#pragma once
#include <glm/vec4.hpp>

#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Legacy theme's materials: black road strips with chartreuse edges, white lines, the spike
// terrain, the green-black sky, the rings, the arcs, the waves, the orbs and the snow. Each is made
// once and shared; `plain` (low qualities) drops the road's grid.
struct LegacyMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> Line();
    static std::shared_ptr<Engine::Material> Terrain(float bottomHeight);
    static std::shared_ptr<Engine::Material> Sky(glm::vec4 horizon);
    static std::shared_ptr<Engine::Material> RingGreen();
    static std::shared_ptr<Engine::Material> RingWhite();
    static std::shared_ptr<Engine::Material> Arcs();
    static std::shared_ptr<Engine::Material> Waves();
    static std::shared_ptr<Engine::Material> Orb();
    static std::shared_ptr<Engine::Material> Snow();
};

} // namespace Korvane::Content
