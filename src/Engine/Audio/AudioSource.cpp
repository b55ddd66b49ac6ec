#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/System.h"

#include <algorithm>

namespace Engine::Audio {
namespace {

constexpr int kSourceChannels = 32;

} // namespace

System& AudioSource::SourceSystem() {
    static System system(kSourceChannels);
    return system;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    SourceSystem().SetVolume(_channel, volume);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    SourceSystem().SetMute(_channel, mute);
}

float AudioSource::time() const {
    System& system = SourceSystem();
    if (!system.IsPlaying(_channel)) return _startTime;
    return float(double(system.GetPosition(_channel, TimeUnit::Pcm)) / system.GetFormat(_sound).sampleRate);
}

void AudioSource::SetTime(float seconds) {
    _startTime = std::max(0.0f, seconds);
    System& system = SourceSystem();
    if (system.IsPlaying(_channel))
        system.SetPosition(_channel, std::uint32_t(double(_startTime) * system.GetFormat(_sound).sampleRate), TimeUnit::Pcm);
}

bool AudioSource::isPlaying() const { return SourceSystem().IsPlaying(_channel) && !SourceSystem().GetPaused(_channel); }

void AudioSource::Play() {
    System& system = SourceSystem();
    system.Stop(_channel);
    if (!clip) return;
    if (clip != _soundClip) {
        ReleaseSound();
        _sound = system.CreateSound(clip->data());
        _soundClip = clip;
    }
    _channel = system.PlaySound(_sound, {}, true);
    system.SetVolume(_channel, _volume);
    system.SetMute(_channel, _mute);
    system.SetLoop(_channel, loop);
    system.SetPosition(_channel, std::uint32_t(double(_startTime) * clip->frequency()), TimeUnit::Pcm);
    system.SetPaused(_channel, false);
}

void AudioSource::Stop() {
    SourceSystem().Stop(_channel);
    _channel = {};
    _startTime = 0;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    ReleaseSound();
}

void AudioSource::ReleaseSound() {
    if (_sound) SourceSystem().Release(_sound);
    _sound = {};
    _soundClip.reset();
}

} // namespace Engine::Audio
