/*
 * Controls one sound through its channel and channel group, and keeps a smoothed playback clock
 * beside the raw position. Every query and command passes through Ask, so the methods also work
 * while no audio system is live. SetSound has to come first to give the other calls a channel;
 * after that Update moves the smoothed clock on each time it runs, and OnDestroy stops playback
 * and releases the group.
 */
#include "SoundUtils/AudioPlayer.h"

#include "Engine/Core/Time.h"
#include "SoundUtils/FmodManager.h"

#include <algorithm>

namespace SoundUtils {
namespace {

using Engine::Audio::TimeUnit;

// Every call goes to the live audio system; without one it reports zeros, as on an empty handle.
template <class T, class Call>
T Ask(Call call) {
    // Fetched anew on each call, so the player never holds on to a system that has since gone
    // away.
    Engine::Audio::System* system = FmodManager::fmodSystem;
    return system ? T(call(*system)) : T{};
}

} // namespace

// Moves the clock by a fixed step of two thirds of the samples that play in dt, and pulls it
// towards the real position for the rest. At 48000 Hz and dt = 1/32, a clock at 96000 with the
// position at 99200 is pulled by 3200 * 0.09375 = 300 and advanced by 1000, giving 97300.
AudioPlayer::SmoothedPosition AudioPlayer::Smooth(std::int32_t pcmSmooth, double dt, float frequency,
                                                  std::uint32_t position, std::uint32_t lengthPcm,
                                                  std::uint32_t lengthMs) {
    const int f = int(frequency);
    const int advance = int(f / 3.0 * dt * 2);
    // As a double the difference below can go negative; in unsigned arithmetic it would wrap when
    // the clock is ahead.
    const double p = position;
    // The clamp matters for frames longer than a third of a second: the pull then lands on the
    // position instead of overshooting it.
    const int pulled = int(pcmSmooth + (p - pcmSmooth) * std::clamp(3 * dt, 0.0, 1.0));
    SmoothedPosition out;
    out.pcm = pulled + advance;
    // Without a sound the length is 0; the position then reads 0 rather than 0/0.
    if (lengthPcm > 0) out.sec = double(out.pcm) / double(lengthPcm) * double(float(lengthMs) / 1000.0f);
    return out;
}

bool AudioPlayer::Mute() const { return Ask<bool>([&](auto& s) { return s.GetMute(_channelObj); }); }
void AudioPlayer::SetMute(bool mute) { Ask<bool>([&](auto& s) { return s.SetMute(_channelObj, mute); }); }
int AudioPlayer::Channels() const { return Ask<int>([&](auto& s) { return s.GetFormat(_soundObj).channels; }); }

float AudioPlayer::Time_sec() const {
    const float heard = float(Ask<std::uint32_t>([&](auto& s) { return s.GetPosition(_channelObj, TimeUnit::Ms); })) / 1000.0f;
    // A positive offset makes the clock read earlier: 2.0 s heard with an offset of 0.05 reads
    // 1.95. It never goes below 0.
    return std::max(0.0f, heard - float(clockOffsetSec_));
}

// Sets the channel's own position, without the clock offset. seconds must not be negative, as it
// is converted to an unsigned number.
void AudioPlayer::SetTime_sec(float seconds) {
    auto ms = std::uint32_t(seconds * 1000.0f);
    Ask<bool>([&](auto& s) { return s.SetPosition(_channelObj, ms, TimeUnit::Ms); });
}

std::uint32_t AudioPlayer::Time_pcm() const {
    const std::uint32_t position = Ask<std::uint32_t>([&](auto& s) { return s.GetPosition(_channelObj, TimeUnit::Pcm); });
    if (clockOffsetSec_ == 0) return position;
    const double shifted = double(position) - clockOffsetSec_ * double(Frequency());
    // At 48000 Hz an offset of 0.05 s takes off 2400 samples. Results below zero are caught before
    // the cast, which is undefined for them.
    return shifted <= 0 ? 0u : std::uint32_t(shifted);
}

void AudioPlayer::SetTime_pcm(std::uint32_t samples) {
    Ask<bool>([&](auto& s) { return s.SetPosition(_channelObj, samples, TimeUnit::Pcm); });
}

float AudioPlayer::Volume() const { return Ask<float>([&](auto& s) { return s.GetVolume(_channelObj); }); }
void AudioPlayer::SetVolume(float volume) { Ask<bool>([&](auto& s) { return s.SetVolume(_channelObj, volume); }); }
float AudioPlayer::Pitch() const { return Ask<float>([&](auto& s) { return s.GetPitch(_channelObj); }); }
void AudioPlayer::SetPitch(float pitch) { Ask<bool>([&](auto& s) { return s.SetPitch(_channelObj, pitch); }); }
int AudioPlayer::Frequency() const { return int(Ask<float>([&](auto& s) { return s.GetFrequency(_channelObj); })); }

std::uint32_t AudioPlayer::Length_pcm() const {
    return Ask<std::uint32_t>([&](auto& s) { return s.GetLength(_soundObj, TimeUnit::Pcm); });
}

float AudioPlayer::Length_sec() const {
    return float(Ask<std::uint32_t>([&](auto& s) { return s.GetLength(_soundObj, TimeUnit::Ms); })) / 1000.0f;
}

void AudioPlayer::SetSound(Engine::Audio::Sound sound) {
    _soundObj = sound;
    _channelObj = Ask<Engine::Audio::Channel>([&](auto& s) { return s.PlaySound(sound, _channelGroupObj, true); });
}

// Returns at once; the coroutine only unpauses after the wait, so the channel must be paused
// beforehand for the delay to be heard.
void AudioPlayer::PlayDelayed(float delay) { StartCoroutine(PlayDelayedIterator(delay)); }

Engine::Routine AudioPlayer::PlayDelayedIterator(float delay) {
    co_await Engine::WaitForSeconds{delay};
    UnPause();
}

void AudioPlayer::Pause() { Ask<bool>([&](auto& s) { return s.SetPaused(_channelObj, true); }); }
void AudioPlayer::UnPause() { Ask<bool>([&](auto& s) { return s.SetPaused(_channelObj, false); }); }
bool AudioPlayer::IsPaused() const { return Ask<bool>([&](auto& s) { return s.GetPaused(_channelObj); }); }

void AudioPlayer::Update() {
    auto frequency = Ask<float>([&](auto& s) { return s.GetFrequency(_channelObj); });
    SmoothedPosition next =
        Smooth(time_pcm_smooth_, Engine::Time::deltaTime(), frequency, Time_pcm(), Length_pcm(),
               Ask<std::uint32_t>([&](auto& s) { return s.GetLength(_soundObj, TimeUnit::Ms); }));
    time_pcm_smooth_ = next.pcm;
    time_sec_smooth_ = next.sec;
}

// Playback is stopped before the group is released. The sound itself is not released here.
void AudioPlayer::OnDestroy() {
    Ask<bool>([&](auto& s) {
        s.Stop(_channelObj);
        s.Stop(_channelGroupObj);
        return s.Release(_channelGroupObj);
    });
}

} // namespace SoundUtils
