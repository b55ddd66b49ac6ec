#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace UIUtils {
class CanvasGroupASetter;
}

namespace Korvane::UI {

// Asks once, after the player has been in the game for a while, to rate the game in the store.
class RateUsUI : public Engine::Component {
public:
    static constexpr const char* prefs_rateUs = "RateUs";

    // Set by the template or scene that builds it.
    float timeDelay = 120.0f; // seconds of game time since the start
    Engine::Ref<UIUtils::CanvasGroupASetter> window;

    void YesAnswer();
    void NoAnswer();

    void Start() override;

private:
    void Answered();
};

} // namespace Korvane::UI
