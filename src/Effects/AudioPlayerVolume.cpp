/*
 * Eases the current volume toward the target each frame and passes it to the player, if one is
 * set.
 */
#include "Effects/AudioPlayerVolume.h"

#include "Engine/Core/Time.h"
#include "SoundUtils/AudioPlayer.h"

#include <algorithm>

namespace Korvane::Effects {

void AudioPlayerVolume::Update() {
    // The clamp stops a long frame from overshooting: at speed 1, a 0.1 second frame closes a
    // tenth of the gap.
    const float factor = std::clamp(smoothSpeed * float(Engine::Time::deltaTime()), 0.0f, 1.0f);
    _currVolume = _currVolume + (_targetVolume - _currVolume) * factor;
    if (SoundUtils::AudioPlayer* player = _audioPlayerMonoBeh.get()) player->SetVolume(_currVolume);
}

} // namespace Korvane::Effects
