#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The New_Kyoto theme's materials: a wet black city at night, cyan and red-pink neon, warm lit
// windows, and a rainy sky lit from below.
struct New_KyotoMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> SideStrip(bool plain);
    static std::shared_ptr<Engine::Material> NeonCyan();
    static std::shared_ptr<Engine::Material> NeonPink();
    static std::shared_ptr<Engine::Material> Windows();
    static std::shared_ptr<Engine::Material> Facade();
    static std::shared_ptr<Engine::Material> GateBody();
    static std::shared_ptr<Engine::Material> Sky();
};

} // namespace Korvane::Content
