/*
 * Ties a dropdown to a string in PlayerPrefs. Refresh turns the stored string into an entry's
 * index and raises the dropdown's change event by hand; OnValueChanged then stores the entry and
 * calls Apply, the same path a player's choice takes. Derived settings supply the key and the
 * entries, in the order of the dropdown's options, and override IndexOf, Apply or Refresh where
 * they differ. Quality leaves this path and hands its choice to the quality manager.
 */
#include "UI/SettingsListElements.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Services/Localization.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Dropdown.h"
#include "Managers/QualityManager.h"

#include <algorithm>

namespace Korvane::UI {
using Constants::PrefsConstants;
using Engine::PlayerPrefs;

SettingsListElemUI::SettingsListElemUI(std::string key, std::vector<std::string> entries, int defaultIndex)
    : key_(std::move(key)), entries_(std::move(entries)), defaultIndex_(defaultIndex) {}

void SettingsListElemUI::Start() {
    // Subscribed before Refresh, whose event would otherwise reach no handler, leaving the first
    // value shown but neither stored nor applied.
    if (Engine::Dropdown* d = dropdown.get())
        subscription_ = d->onValueChanged.Subscribe([this](int index) { OnValueChanged(index); });
    Refresh();
}

void SettingsListElemUI::OnDestroy() {
    // The handler holds `this`, so it must not stay on the dropdown after the element is gone.
    if (Engine::Dropdown* d = dropdown.get()) d->onValueChanged.Unsubscribe(subscription_);
}

std::string SettingsListElemUI::Stored() const { return PlayerPrefs::GetString(key_, ""); }

int SettingsListElemUI::IndexOf(const std::string& stored) const {
    const auto it = std::find(entries_.begin(), entries_.end(), stored);
    // The default index is returned unchecked, so it has to lie within the entries.
    return it == entries_.end() ? defaultIndex_ : static_cast<int>(it - entries_.begin());
}

void SettingsListElemUI::Refresh() {
    Engine::Dropdown* d = dropdown.get();
    if (!d) return;
    const int index = IndexOf(Stored());
    // Set silently and then raised by hand, so the handlers run once even when this index was
    // already showing.
    d->SetValueWithoutNotify(index);
    // Reported as a change, so what is shown is what is stored from now on.
    d->onValueChanged.Invoke(index);
}

void SettingsListElemUI::OnValueChanged(int index) {
    // Apply can rely on a valid index, as any other one ends here.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    PlayerPrefs::SetString(key_, entries_[static_cast<std::size_t>(index)]);
    PlayerPrefs::Save();
    // Last, so that whatever Apply sets off already finds the new choice in PlayerPrefs.
    Apply(index);
}

// The default index stays 0, so an unknown stored name becomes high, while a missing one is read
// as medium in Refresh.
QualityUI::QualityUI()
    : SettingsListElemUI(PrefsConstants::prefs_quality_current,
                         {PrefsConstants::prefs_quality_high, PrefsConstants::prefs_quality_medium,
                          PrefsConstants::prefs_quality_low, PrefsConstants::prefs_quality_minimal}) {}

void QualityUI::Refresh() {
    Engine::Dropdown* d = dropdown.get();
    if (!d) return;
    const std::string stored = PlayerPrefs::GetString(Key(), PrefsConstants::prefs_quality_medium);
    const int index = IndexOf(stored);
    // The entry, not the stored text: a name the game does not know must not stay the quality.
    Managers::QualityManager::SetQuality(Entries()[static_cast<std::size_t>(index)], index);
    // No event is raised here: the quality has just been set, and OnValueChanged would set it a
    // second time.
    d->SetValueWithoutNotify(index);
}

void QualityUI::OnValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(Entries().size())) return;
    Managers::QualityManager::SetQuality(Entries()[static_cast<std::size_t>(index)], index);
}

BloomUI::BloomUI()
    : SettingsListElemUI(PrefsConstants::prefs_bloom_current, {PrefsConstants::prefs_bloom_high, PrefsConstants::prefs_bloom_low}) {}

VsyncUI::VsyncUI()
    : SettingsListElemUI(PrefsConstants::prefs_vsync_current, {PrefsConstants::prefs_vsync_every, PrefsConstants::prefs_vsync_second}) {}

// Depends on the order of the entries: index 0 (every refresh) gives a count of 1, index 1 (every
// second) a count of 2.
void VsyncUI::Apply(int index) { Engine::QualitySettings::SetVSyncCount(index + 1); }

// The closing 1 is the position of high in this list and has to follow it if the entries are
// reordered.
CameraShakeUI::CameraShakeUI()
    : SettingsListElemUI(PrefsConstants::prefs_shake_current,
                         {PrefsConstants::prefs_shake_veryHigh, PrefsConstants::prefs_shake_high, PrefsConstants::prefs_shake_medium,
                          PrefsConstants::prefs_shake_low},
                         1) {}

ControlUI::ControlUI()
    : SettingsListElemUI(PrefsConstants::prefs_control_current, {PrefsConstants::prefs_control_accel, PrefsConstants::prefs_control_taps}) {}

// Only the exact tilt value gives 0. A missing or unknown one gives 1, taps, so the base's default
// index plays no part.
int ControlUI::IndexOf(const std::string& stored) const { return stored == PrefsConstants::prefs_control_accel ? 0 : 1; }

LanguageUI::LanguageUI()
    : SettingsListElemUI(PrefsConstants::prefs_language_current, {PrefsConstants::prefs_lang_english, PrefsConstants::prefs_lang_russian}) {}

int LanguageUI::IndexOf(const std::string& stored) const {
    const auto& entries = Entries();
    // The stored language is tried first, then the one in use: an unknown stored value with
    // Russian in use gives 1. English is left for when neither is in the list.
    for (const std::string& candidate : {stored, Engine::Localization::Language()})
        if (auto it = std::find(entries.begin(), entries.end(), candidate); it != entries.end())
            return static_cast<int>(it - entries.begin());
    return 0;
}

void LanguageUI::Apply(int index) {
    const std::string& language = Entries()[static_cast<std::size_t>(index)];
    // Switched before the event, so its listeners already get texts in the new language.
    Engine::Localization::SetLanguage(language);
    onLanguageChanged.Invoke(language);
}

namespace {
std::vector<std::string> DeviceEntries() {
    // This first entry is the one Captions labels as the system default; the devices follow in the
    // same order, so both lists share their indexes.
    std::vector<std::string> entries{""};
    for (std::string& name : Engine::Audio::AudioDevice::OutputNames()) entries.push_back(std::move(name));
    return entries;
}
} // namespace

// The devices are listed once, at construction; one plugged in later is missing until the element
// is built again.
AudioDeviceUI::AudioDeviceUI() : SettingsListElemUI(PrefsConstants::prefs_audio_device, DeviceEntries()) {}

void AudioDeviceUI::Refresh() {
    Engine::Dropdown* d = dropdown.get();
    if (!d) return;
    const std::string stored = Stored();
    const auto& entries = Entries();
    const bool present = std::find(entries.begin(), entries.end(), stored) != entries.end();
    d->SetValueWithoutNotify(IndexOf(stored));
    // For an absent card IndexOf gives 0, and raising the event would store entry 0 over the
    // card's name.
    if (present) d->onValueChanged.Invoke(d->value());
}

std::vector<std::string> AudioDeviceUI::Captions(const std::vector<std::string>& entries) {
    std::vector<std::string> captions{Engine::Localization::Get("settings.system_default")};
    // Skips the entry that the translated caption replaces. The test keeps begin() + 1 from
    // running past the end of an empty list.
    captions.insert(captions.end(), entries.begin() + (entries.empty() ? 0 : 1), entries.end());
    return captions;
}

} // namespace Korvane::UI
