#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/NavigationGroup.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
class Transform;
}
namespace Korvane::UI {
class MenuScreen;
class StartMenuUIModule;
struct StoreInfoView;
} // namespace Korvane::UI

namespace Korvane::Content {

struct Showroom;

inline constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottom{0.5f, 1.0f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec4 kChoiceFill{0.06f, 0.3f, 0.4f, 0.9f};

// The start menu's screens on one canvas, each tied to its panel's viewpoint in the showroom.
void BuildMenuInterface(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom);

// Shared by the screens: a full-canvas screen root that fades and takes the keys while shown.
UI::MenuScreen& MenuScreenRoot(Engine::GameObject& canvas, const std::string& name, Engine::Transform& view);
// The screen's title, top left.
void ScreenTitle(Engine::GameObject& screen, const std::string& title, const std::string& hint);
// A small "Back" button, top left, that goes one step back.
Engine::Button& BackButton(Engine::GameObject& screen, UI::StartMenuUIModule& module);

// A gallery screen's bottom: the entry's name with its price (coin, lock) between the step
// arrows, and the Select and Buy buttons in one place (one of them shows).
struct GalleryControls {
    Engine::Button* select = nullptr;
    Engine::Button* buy = nullptr;
    Engine::Button* prev = nullptr;
    Engine::Button* next = nullptr;
};
GalleryControls BuildGalleryControls(Engine::GameObject& screen, UI::StoreInfoView& info);

// Select and Buy call the screen's operations; the arrows and Left/Right step the gallery, whose
// step buttons they are.
template <class Gallery, class Screen>
void WireGalleryControls(const GalleryControls& c, Engine::NavigationGroup& nav, Gallery& gallery, Screen& screen,
                         void (Screen::*select)(), void (Screen::*buy)()) {
    gallery.prevButton = &c.prev->gameObject();
    gallery.nextButton = &c.next->gameObject();
    Engine::Ref<Screen> target(screen);
    Engine::Ref<Gallery> entries(gallery);
    c.select->onClick.Subscribe([target, select] { if (target) (target.get()->*select)(); });
    c.buy->onClick.Subscribe([target, buy] { if (target) (target.get()->*buy)(); });
    auto back = [entries] { if (entries) entries->MoveBack(); };
    auto next = [entries] { if (entries) entries->MoveNext(); };
    c.prev->onClick.Subscribe(back);
    c.next->onClick.Subscribe(next);
    nav.onLeft.Subscribe(back);
    nav.onRight.Subscribe(next);
}

void BuildCharacterScreen(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom);
// The car colour editor on the car screen: the Colours button, the floating part labels with
// their arrows, the two pickers and the window of ready-made colours.
void BuildColorEditor(Engine::GameObject& screen, UI::StartMenuUIModule& module, const Showroom& showroom);
void BuildLevelsScreen(Engine::GameObject& canvas, UI::StartMenuUIModule& module, const Showroom& showroom);

} // namespace Korvane::Content
