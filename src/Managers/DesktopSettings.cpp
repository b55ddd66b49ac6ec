/*
 * Reads the stored settings, puts defaults in place of unusable values, and hands them to the
 * mixers, the game clock and the window. ApplyStored() runs each getter's result through its
 * setter. The setters apply a value without storing it; only ToggleFullscreen() writes a
 * preference here.
 */
#include "Managers/DesktopSettings.h"

#include "Constants/PrefsConstants.h"
#include "Engine/App/Application.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/System.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Logic/MenuNotice.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/FmodManager.h"
#include "SoundUtils/SpectrumFlow.h"

#include <cmath>

namespace Korvane::Managers {
using Constants::PrefsConstants;
using Engine::PlayerPrefs;

namespace {

float StoredVolume(const char* key) {
    const float v = PlayerPrefs::GetFloat(key, 1.0f);
    // Out of range means the default, not the nearest limit: 1.7 and -0.2 both read as 1, as does
    // not-a-number.
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f ? v : 1.0f;
}

void SetMasterVolume(Engine::Audio::System* system, float volume) {
    if (system) system->SetVolume(system->GetMasterChannelGroup(), volume);
}

Engine::Window* GameWindow() {
    Engine::Application* app = Engine::Application::Current();
    return app ? app->window() : nullptr;
}

} // namespace

float DesktopSettings::MusicVolume() { return StoredVolume(PrefsConstants::prefs_music_volume); }
float DesktopSettings::EffectsVolume() { return StoredVolume(PrefsConstants::prefs_effects_volume); }

int DesktopSettings::AvOffsetMs() {
    const int ms = PlayerPrefs::GetInt(PrefsConstants::prefs_av_offset_ms, 0);
    // 450 reads as 0, not as 300.
    return ms >= -kOffsetLimitMs && ms <= kOffsetLimitMs ? ms : 0;
}

void DesktopSettings::SetMusicVolume(float volume) { SetMasterVolume(SoundUtils::FmodManager::fmodSystem, volume); }

void DesktopSettings::SetEffectsVolume(float volume) { SetMasterVolume(&Engine::Audio::AudioSource::SourceSystem(), volume); }

// Milliseconds to seconds; the 1000.0 keeps the fraction, so 50 becomes 0.05 where integer
// division would give 0.
void DesktopSettings::SetAvOffsetMs(int ms) { SoundUtils::AudioPlayer::SetClockOffset(ms / 1000.0); }

bool DesktopSettings::SetFullscreen(bool on) {
    Engine::Window* window = GameWindow();
    // With no window there is no message either; only a refused switch posts one.
    if (!window) return false;
    if (window->SetFullscreen(on)) return true;
    Logic::MenuNotice::Post({on ? "notice.no_fullscreen" : "notice.no_window"});
    return false;
}

void DesktopSettings::ToggleFullscreen() {
    Engine::Window* window = GameWindow();
    if (!window || !SetFullscreen(!window->IsFullscreen())) return;
    // Reached only after a successful switch, and asks the window again, so the state it is really
    // in gets stored.
    PlayerPrefs::SetInt(PrefsConstants::prefs_fullscreen_on, window->IsFullscreen() ? 1 : 0);
    PlayerPrefs::Save();
}

void DesktopSettings::ApplyStored() {
    SetMusicVolume(MusicVolume());
    SetEffectsVolume(EffectsVolume());
    SetAvOffsetMs(AvOffsetMs());
    SoundUtils::SpectrumFlow::reduceFlashing = PlayerPrefs::GetInt(PrefsConstants::prefs_reduceFlashing_on, 0) == 1;
    // A refusal here leaves the stored wish as it is, so the next start tries again.
    if (PlayerPrefs::GetInt(PrefsConstants::prefs_fullscreen_on, 0) == 1) SetFullscreen(true);
}

} // namespace Korvane::Managers
