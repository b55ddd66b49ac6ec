/*
 * Starts a clip at a random point, then moves the source's volume a step towards the target every
 * frame.
 */
#include "SoundUtils/AudioSourceRandSeek.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace SoundUtils {

void AudioSourceRandSeek::Start() {
    if (!randSeekOnStart || !source || !source->clip) return;
    source->SetVolume(startVolume);
    source->SetTime(Engine::Random::Range(0.0f, 0.94f * source->clip->length()));
    source->Play();
}

void AudioSourceRandSeek::Update() {
    if (!source || !source->clip) return;
    const float dt = float(Engine::Time::deltaTime());
    // The clamp prevents overshoot on a long frame: with smoothVolume 1, a 0.1 s frame closes a
    // tenth of the gap.
    currVolume = currVolume + (targVolume - currVolume) * std::clamp(smoothVolume * dt, 0.0f, 1.0f);
    source->SetVolume(currVolume);
}

} // namespace SoundUtils
