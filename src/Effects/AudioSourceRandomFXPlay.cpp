/*
 * Un-mutes the audio source beside it once, at start, and only if the stored flag is exactly 1; a
 * flag that was never stored reads as 0 and counts as off.
 */
#include "Effects/AudioSourceRandomFXPlay.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Korvane::Effects {

void AudioSourceRandomFXPlay::Start() {
    if (Engine::PlayerPrefs::GetInt(Constants::PrefsConstants::prefs_soundFXOn, 0) != 1) return;
    source = GetComponent<Engine::Audio::AudioSource>();
    if (source) source->SetMute(false);
}

} // namespace Korvane::Effects
