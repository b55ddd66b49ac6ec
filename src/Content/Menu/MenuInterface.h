#pragma once
#include <string>

namespace Engine {
class Button;
class GameObject;
class NavigationGroup;
class Transform;
} // namespace Engine
namespace Korvane::UI {
class MenuScreen;
class StartMenuUIModule;
} // namespace Korvane::UI

namespace Korvane::Content {

struct Showroom;

// The start menu's screens on one canvas, each tied to its panel's viewpoint in the showroom.
void BuildMenuInterface(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom);

// Shared by the screens: a full-canvas screen root that fades and takes the keys while shown.
UI::MenuScreen& MenuScreenRoot(Engine::GameObject& canvas, const std::string& name, Engine::Transform& view);
// The screen's title, top left.
void ScreenTitle(Engine::GameObject& screen, const std::string& title, const std::string& hint);
// A small "Back" button, top left, that goes one step back.
Engine::Button& BackButton(Engine::GameObject& screen, UI::StartMenuUIModule& module);

} // namespace Korvane::Content
