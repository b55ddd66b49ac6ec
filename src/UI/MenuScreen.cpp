/*
 * Switches a menu screen on or off in one place, so that the shown flag, pointer input, fade
 * direction and key navigation change together; references that are not set are skipped.
 */
#include "UI/MenuScreen.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/NavigationGroup.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::UI {

void MenuScreen::SetReachable(bool reachable) {
    shown_ = reachable;
    if (Engine::CanvasGroup* g = group.get()) {
        g->interactable = reachable;
        g->blocksRaycasts = reachable;
    }
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->SetState(reachable);
    if (Engine::NavigationGroup* n = navigation.get()) n->SetEnabled(reachable);
}

void MenuScreen::Show() { SetReachable(true); }

void MenuScreen::Hide() { SetReachable(false); }

void MenuScreen::HideNow() {
    // The ordinary hide is still needed for input and navigation; ToMinNow then cuts its fade
    // short.
    Hide();
    if (UIUtils::CanvasGroupASetter* f = fader.get()) f->ToMinNow();
}

} // namespace Korvane::UI
