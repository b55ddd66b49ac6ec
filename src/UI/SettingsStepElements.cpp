/*
 * Shows settings that a stepper moves up and down. Both a step and a Refresh end in SetValue,
 * which brings the number into its range, stores it, applies it where the setting has an effect of
 * its own, and passes it to Show with its label. Show keeps the number from which the next step
 * starts, so a SetValue has to end with it. Refresh thereby also writes back a missing or
 * corrected value.
 */
#include "UI/SettingsStepElements.h"

#include "Constants/DataConstants.h"
#include "Constants/PrefsConstants.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Services/Localization.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Stepper.h"
#include "Managers/DesktopSettings.h"
#include "Managers/MainManager.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

namespace Korvane::UI {
using Constants::DataConstants;
using Constants::PrefsConstants;
using Engine::PlayerPrefs;

namespace {
constexpr float kScaleMin = 0.2f;
constexpr float kScaleMax = 1.0f;

// A stored number that is not one (NaN, infinite) reads as the default.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
} // namespace

void SettingsStepElemUI::Start() {
    if (Engine::Stepper* s = stepper.get())
        subscription_ = s->onStep.Subscribe([this](int sign) { ChangeValue(step * static_cast<float>(sign)); });
    Refresh();
}

void SettingsStepElemUI::OnDestroy() {
    if (Engine::Stepper* s = stepper.get()) s->onStep.Unsubscribe(subscription_);
}

void SettingsStepElemUI::Update() {
    if (languageVersion_ == Engine::Localization::Version()) return;
    // Only the label is renewed; going through SetValue would store and apply the value again.
    if (const std::string label = LanguageLabel(current_); !label.empty()) Show(current_, label);
    // Noted even when the label was empty, so the question isn't asked again every frame.
    languageVersion_ = Engine::Localization::Version();
}

void SettingsStepElemUI::Show(float value, const std::string& label) {
    // The label was just made in the current language, so Update has nothing to redo.
    languageVersion_ = Engine::Localization::Version();
    current_ = value;
    if (Engine::Stepper* s = stepper.get()) s->text = label;
}

// Reads the stored distance again each time the element is enabled, in case it was changed
// elsewhere meanwhile.
void CameraDistanceUI::OnEnable() { Refresh(); }

void CameraDistanceUI::Refresh() {
    SetValue(Finite(PlayerPrefs::GetFloat(DataConstants::data_cameraDistance, 1.0f), 1.0f));
}

void CameraDistanceUI::SetValue(float f) {
    // Finite has to come first: comparisons with NaN are false, so the clamp would let it through.
    f = std::clamp(Finite(f, DataConstants::data_cameraDistance_min), DataConstants::data_cameraDistance_min,
                   DataConstants::data_cameraDistance_max);
    PlayerPrefs::SetFloat(DataConstants::data_cameraDistance, f);
    PlayerPrefs::Save();
    Show(f, Label(f));
}

std::string CameraDistanceUI::Label(float f) {
    const int previous = std::fegetround();
    // In this mode nearbyint takes a midpoint to the even neighbour: 1.25 gives 12.5, then 12, and
    // reads 1.2, while 1.75 gives 17.5, then 18, and reads 1.8. The caller's mode is put back
    // afterwards.
    std::fesetround(FE_TONEAREST);
    const double tenths = std::nearbyint(static_cast<double>(f) * 10.0);
    std::fesetround(previous);
    const long whole = static_cast<long>(tenths) / 10, tenth = static_cast<long>(tenths) % 10;
    return std::to_string(whole) + Engine::Localization::Get("number.decimal") + std::to_string(tenth);
}

float ResolutionScalingUI::DefaultScale(float screenDpi) {
    // Written as a negation so that NaN gets the full scale too, like zero and negative values.
    if (!(screenDpi > 0.0f)) return kScaleMax;
    // Up to 250 dpi the scale is 1; 500 dpi gives 0.5, and from 1250 dpi on it stays at 0.2.
    return std::clamp(250.0f / screenDpi, kScaleMin, kScaleMax);
}

void ResolutionScalingUI::Refresh() {
    // Used only until a scale is stored. SetValue stores it at once, so later starts keep it even
    // on another display.
    const float fallback = DefaultScale(Managers::MainManager::ScreenDPI);
    SetValue(Finite(PlayerPrefs::GetFloat(DataConstants::data_resolutionScaling, fallback), fallback));
}

void ResolutionScalingUI::SetValue(float f) {
    f = std::clamp(Finite(f, kScaleMax), kScaleMin, kScaleMax);
    // On the desktop the window keeps its size: the 3D scene is drawn smaller and scaled up.
    Engine::RenderPipeline::renderScale = f;
    PlayerPrefs::SetFloat(DataConstants::data_resolutionScaling, f);
    PlayerPrefs::Save();
    Show(f, Label(f));
}

// Rounds up to a whole percent, so 0.255 reads 26%.
std::string ResolutionScalingUI::Label(float f) {
    // 0.2f is a hair above 0.2: without the tolerance it would read 21%.
    return std::to_string(static_cast<int>(std::ceil(static_cast<double>(f) * 100.0 - 1e-3))) + "%";
}

void VolumeElemUI::Refresh() {
    const float stored = PlayerPrefs::GetFloat(key_, 1.0f);
    // A stored value out of range goes to full volume, not to the nearest bound: -0.5 becomes 1,
    // where SetValue alone would make it 0.
    SetValue(std::isfinite(stored) && stored >= 0.0f && stored <= 1.0f ? stored : 1.0f);
}

void VolumeElemUI::SetValue(float f) {
    f = std::clamp(Finite(f, 1.0f), 0.0f, 1.0f);
    PlayerPrefs::SetFloat(key_, f);
    PlayerPrefs::Save();
    apply_(f);
    // Repeated steps of 0.1 aren't exact in a float, so the percentage is rounded, not cut off.
    Show(f, std::to_string(static_cast<int>(std::lround(f * 100.0f))) + "%");
}

MusicVolumeUI::MusicVolumeUI() : VolumeElemUI(PrefsConstants::prefs_music_volume, &Managers::DesktopSettings::SetMusicVolume) {}

EffectsVolumeUI::EffectsVolumeUI()
    : VolumeElemUI(PrefsConstants::prefs_effects_volume, &Managers::DesktopSettings::SetEffectsVolume) {}

// Read from DesktopSettings rather than PlayerPrefs; SetValue writes to both.
void AvOffsetUI::Refresh() { SetValue(static_cast<float>(Managers::DesktopSettings::AvOffsetMs())); }

void AvOffsetUI::SetValue(float f) {
    constexpr float limit = Managers::DesktopSettings::kOffsetLimitMs;
    // Halves round away from zero: 12.5 becomes 13 and -12.5 becomes -13. The next step starts
    // from this whole number, so a step under 0.5 would never move it.
    const int ms = static_cast<int>(std::lround(std::clamp(Finite(f, 0.0f), -limit, limit)));
    PlayerPrefs::SetInt(PrefsConstants::prefs_av_offset_ms, ms);
    PlayerPrefs::Save();
    Managers::DesktopSettings::SetAvOffsetMs(ms);
    Show(static_cast<float>(ms), Label(ms));
}

std::string AvOffsetUI::Label(int ms) {
    // 20 reads +20, 0 has no sign, and -20 brings its own minus.
    return Engine::Localization::Text({"units.ms", {(ms > 0 ? "+" : "") + std::to_string(ms)}});
}

} // namespace Korvane::UI
