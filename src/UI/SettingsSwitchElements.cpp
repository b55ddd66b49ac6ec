/*
 * Keeps on/off settings in PlayerPrefs and shows them on toggles. Start subscribes OnValueChanged
 * before it calls Refresh, whose hand-raised event then stores and applies the shown state just as
 * a click does. The derived classes choose a key and a default, and two of them add an effect
 * through Apply.
 */
#include "UI/SettingsSwitchElements.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Toggle.h"
#include "Managers/DesktopSettings.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::UI {
using Constants::PrefsConstants;
using Engine::PlayerPrefs;

SettingsSwitchElemUI::SettingsSwitchElemUI(std::string key, int defaultValue) : key_(std::move(key)), default_(defaultValue) {}

void SettingsSwitchElemUI::Start() {
    if (Engine::Toggle* t = toggle.get())
        subscription_ = t->onValueChanged.Subscribe([this](bool state) { OnValueChanged(state); });
    Refresh();
}

void SettingsSwitchElemUI::OnDestroy() {
    if (Engine::Toggle* t = toggle.get()) t->onValueChanged.Unsubscribe(subscription_);
}

void SettingsSwitchElemUI::Refresh() {
    Engine::Toggle* t = toggle.get();
    if (!t) return;
    int stored = PlayerPrefs::GetInt(key_, default_);
    // A stored 7 with a default of 1 shows as on, and the event below writes 1 back.
    if (stored != 0 && stored != 1) stored = default_;
    // Set silently, so the event raised next is the only one, whether or not the state changed.
    t->SetIsOnWithoutNotify(stored == 1);
    t->onValueChanged.Invoke(t->isOn());
}

void SettingsSwitchElemUI::OnValueChanged(bool state) {
    PlayerPrefs::SetInt(key_, state ? 1 : 0);
    PlayerPrefs::Save();
    // Comes after saving, so code set off by Apply reads the new state.
    Apply(state);
}

BlurUI::BlurUI() : SettingsSwitchElemUI(PrefsConstants::prefs_blur_on, 0) {}
SnowUI::SnowUI() : SettingsSwitchElemUI(PrefsConstants::prefs_snow_on, 0) {}
SoundEffectsUI::SoundEffectsUI() : SettingsSwitchElemUI(PrefsConstants::prefs_soundFXOn, 0) {}
VibrationUI::VibrationUI() : SettingsSwitchElemUI(PrefsConstants::prefs_vibrationsOn, 1) {}
FullscreenUI::FullscreenUI() : SettingsSwitchElemUI(PrefsConstants::prefs_fullscreen_on, 0) {}
ReduceFlashingUI::ReduceFlashingUI() : SettingsSwitchElemUI(PrefsConstants::prefs_reduceFlashing_on, 0) {}
GhostUI::GhostUI() : SettingsSwitchElemUI(PrefsConstants::prefs_ghost_on, 1) {}

void FullscreenUI::Apply(bool on) { Managers::DesktopSettings::SetFullscreen(on); }

void ReduceFlashingUI::Apply(bool on) { SoundUtils::SpectrumFlow::reduceFlashing = on; }

} // namespace Korvane::UI
