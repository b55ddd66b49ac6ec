#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Seeker theme's materials: a black data space drawn in electric blue and white. The road is
// near-black with blue-white edges and a fine white grid; scenery is dark with glowing lines.
struct SeekerMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> LineBlue();
    static std::shared_ptr<Engine::Material> LineWhite();
    static std::shared_ptr<Engine::Material> Dark();      // tiles, monoliths, the companion's core
    static std::shared_ptr<Engine::Material> Horizon();   // the far band of light
    static std::shared_ptr<Engine::Material> Sky();
};

} // namespace Korvane::Content
