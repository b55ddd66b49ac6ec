#pragma once

namespace Engine {
class GameObject;
}
namespace Korvane::UI {
class StartMenuUIModule;
}

namespace Korvane::Content {

struct Showroom;

// The settings button and panel of the car and level screens, with the saved-games element; the
// menu camera blurs the showroom behind the open panel.
void BuildMenuSettings(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom);

} // namespace Korvane::Content
