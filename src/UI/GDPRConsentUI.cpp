/*
 * Opens a consent dialog when there is an advertising provider and no stored answer, then saves
 * the answer and fades the dialog out. The preference also serves as the record of having asked:
 * -1 means unanswered, so either 0 or 1 stops the question at later starts.
 */
#include "UI/GDPRConsentUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "UIUtils/CanvasGroupASetter.h"

namespace Korvane::UI {

void GDPRConsentUI::Start() {
    UIUtils::CanvasGroupASetter* w = window.get();
    if (!w) return;
    w->gameObject().SetActive(false);
    // Without adverts (the desktop) there is nothing to consent to.
    if (!Engine::Advertising::Provider() || Engine::PlayerPrefs::GetInt(prefs_gdprConsent, -1) != -1) return;
    // Jumps to the faded-out state first, so the fade-in starts from there.
    w->ToMinNow();
    w->SetState(true);
    w->gameObject().SetActive(true);
}

void GDPRConsentUI::SetConsent(int state) {
    Engine::PlayerPrefs::SetInt(prefs_gdprConsent, state);
    Engine::PlayerPrefs::Save();
    if (UIUtils::CanvasGroupASetter* w = window.get()) w->SetState(false);
    StartCoroutine(HideLater());
}

Engine::Routine GDPRConsentUI::HideLater() {
    // Keeps the window active for a second so that the fade begun in SetConsent can be seen.
    co_await Engine::WaitForSeconds{1.0};
    if (UIUtils::CanvasGroupASetter* w = window.get()) w->gameObject().SetActive(false);
}

} // namespace Korvane::UI
