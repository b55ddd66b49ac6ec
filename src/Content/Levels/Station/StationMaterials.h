#pragma once
#include <memory>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The Station theme's materials: steel grey panels lit white from strip lights, warning orange on
// edges and hazard dashes, and black space with stars through the windows.
struct StationMaterials {
    static std::shared_ptr<Engine::Material> Road(bool plain);
    static std::shared_ptr<Engine::Material> Walkway(bool plain); // the decks beside the road
    static std::shared_ptr<Engine::Material> Steel();
    static std::shared_ptr<Engine::Material> DarkSteel();
    static std::shared_ptr<Engine::Material> PanelLight();   // white strip lights
    static std::shared_ptr<Engine::Material> Warning();      // orange
    static std::shared_ptr<Engine::Material> Sky();
};

} // namespace Korvane::Content
