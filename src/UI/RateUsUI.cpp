/*
 * Decides once, in Start, whether to show the window; either answer stores the same mark and hides
 * it for good.
 */
#include "UI/RateUsUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/DesktopOpener.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "UI/ExternalLinks.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::UI {

void RateUsUI::Start() {
    UIUtils::CanvasGroupASetter* w = window.get();
    if (!w) return;
    // The time is compared only here: a Start at 90 seconds does not ask, and nothing in this
    // class checks again at 120.
    const bool ask = Engine::Time::time() > timeDelay && Engine::PlayerPrefs::GetInt(prefs_rateUs, 0) == 0;
    w->gameObject().SetActive(ask);
    if (!ask) return;
    w->ToMinNow();
    w->SetState(true);
}

void RateUsUI::YesAnswer() {
    Engine::DesktopOpener::OpenUrl(ExternalLinks::StorePage());
    Answered();
}

void RateUsUI::NoAnswer() { Answered(); }

void RateUsUI::Answered() {
    // Saved at once, so the answer outlasts a sudden end of the game.
    Engine::PlayerPrefs::SetInt(prefs_rateUs, 1);
    Engine::PlayerPrefs::Save();
    if (UIUtils::CanvasGroupASetter* w = window.get()) w->gameObject().SetActive(false);
}

} // namespace Korvane::UI
