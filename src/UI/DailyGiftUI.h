#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Text;
}
namespace UIUtils {
class CanvasGroupASetter;
}

namespace Korvane::UI {

// Hands out the daily gift once the menu has been open for a moment (a level started straight from
// the command line passes through the menu without a visit) and says so for a few seconds.
class DailyGiftUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<UIUtils::CanvasGroupASetter> fader;
    Engine::Ref<Engine::Text> label;
    float visitSeconds = 1.5f; // real time the menu is open before it counts as a visit
    float shownSeconds = 4.0f;

    void Start() override;
    void Update() override;

private:
    void Grant();
    float openFor_ = 0.0f;
    bool granted_ = false;
    float shownFor_ = -1.0f;
};

} // namespace Korvane::UI
