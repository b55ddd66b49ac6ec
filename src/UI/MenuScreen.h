#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class CanvasGroup;
class NavigationGroup;
class Transform;
} // namespace Engine
namespace UIUtils {
class CanvasGroupASetter;
}

namespace Korvane::UI {

// One screen of the start menu: its panel's place in the 3D menu scene (where the camera goes to
// look at it) and its interface, which fades in with the keys' focus on its main choice and fades
// out, untouchable, while another screen is shown.
class MenuScreen : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Transform> anchor;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<UIUtils::CanvasGroupASetter> fader;
    Engine::Ref<Engine::NavigationGroup> navigation;

    void Show();
    void Hide();
    // Hidden at once, without a fade (the menu's first frame).
    void HideNow();
    bool IsShown() const { return shown_; }

private:
    void SetReachable(bool reachable);
    bool shown_ = false;
};

} // namespace Korvane::UI
