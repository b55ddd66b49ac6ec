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

// Hands out the daily gift when the menu opens and says so for a few seconds.
class DailyGiftUI : public Engine::Component {
public:
    // Editor values.
    Engine::Ref<UIUtils::CanvasGroupASetter> fader;
    Engine::Ref<Engine::Text> label;
    float shownSeconds = 4.0f;

    void Start() override;
    void Update() override;

private:
    float shownFor_ = -1.0f;
};

} // namespace Korvane::UI
