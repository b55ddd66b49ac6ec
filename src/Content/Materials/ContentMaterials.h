#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The race content's materials, shared by every instance: a cyan-white glowing gem with its halo
// (collect), a near-black column with orange-red warning lines (avoid), the end wall, the burst.
struct ContentMaterials {
    static std::shared_ptr<Engine::Material> Gem();
    static std::shared_ptr<Engine::Material> GemHalo();
    static std::shared_ptr<Engine::Material> PillarBody();
    static std::shared_ptr<Engine::Material> PillarWarning();
    static std::shared_ptr<Engine::Material> WallBody();
    static std::shared_ptr<Engine::Material> WallLines();
    static std::shared_ptr<Engine::Material> Burst();
};

} // namespace Korvane::Content
