/*
 * Ties the switch to the stored consent number, where 1 is on and 0 or the default -1 is off.
 */
#include "UI/PersonalizedAdsUI.h"

#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Toggle.h"
#include "UI/GDPRConsentUI.h"

namespace Korvane::UI {

void PersonalizedAdsUI::Start() {
    if (Engine::Toggle* t = toggle.get())
        subscription_ = t->onValueChanged.Subscribe([this](bool state) { OnValueChanged(state); });
    // Comes after the subscription, because Refresh invokes the event and OnValueChanged must hear
    // it.
    Refresh();
}

void PersonalizedAdsUI::OnDestroy() {
    if (Engine::Toggle* t = toggle.get()) t->onValueChanged.Unsubscribe(subscription_);
}

void PersonalizedAdsUI::Refresh() {
    Engine::Toggle* t = toggle.get();
    if (!t) return;
    const int stored = Engine::PlayerPrefs::GetInt(GDPRConsentUI::prefs_gdprConsent, -1);
    if (stored == -1 || stored == 0) t->SetIsOnWithoutNotify(false);
    else if (stored == 1) t->SetIsOnWithoutNotify(true);
    // The switch was set silently above, so this is the one report; it also writes the state back,
    // turning an unanswered -1 into 0.
    t->onValueChanged.Invoke(t->isOn());
}

void PersonalizedAdsUI::OnValueChanged(bool state) {
    Engine::PlayerPrefs::SetInt(GDPRConsentUI::prefs_gdprConsent, state ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

} // namespace Korvane::UI
