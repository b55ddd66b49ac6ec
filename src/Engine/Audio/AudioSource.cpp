/*
 * Plays a clip through one shared system, on a fresh channel for each Play. Volume, mute and start
 * time are kept here as well as sent to the channel, so they outlast it and Play can apply them to
 * the next one. The sound made from a clip is reused until another clip is played or the source is
 * destroyed.
 */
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
    volume_ = volume;
    SourceSystem().SetVolume(channel_, volume);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    SourceSystem().SetMute(channel_, mute);
}

float AudioSource::time() const {
    System& system = SourceSystem();
    if (!system.IsPlaying(channel_)) return startTime_;
    // The rate comes from the playing sound, since `clip` may have been reassigned since Play.
    return float(double(system.GetPosition(channel_, TimeUnit::Pcm)) / system.GetFormat(sound_).sampleRate);
}

void AudioSource::SetTime(float seconds) {
    startTime_ = std::max(0.0f, seconds);
    System& system = SourceSystem();
    if (system.IsPlaying(channel_))
        system.SetPosition(channel_, std::uint32_t(double(startTime_) * system.GetFormat(sound_).sampleRate), TimeUnit::Pcm);
}

bool AudioSource::isPlaying() const { return SourceSystem().IsPlaying(channel_) && !SourceSystem().GetPaused(channel_); }

void AudioSource::Play() {
    System& system = SourceSystem();
    system.Stop(channel_);
    if (!clip) return;
    // The old channel is already stopped here, so its sound can be released.
    if (clip != soundClip_) {
        ReleaseSound();
        sound_ = system.CreateSound(clip->data());
        soundClip_ = clip;
    }
    // Starts paused so that nothing is heard before volume, mute, loop and position are set.
    channel_ = system.PlaySound(sound_, {}, true);
    system.SetVolume(channel_, volume_);
    system.SetMute(channel_, mute_);
    system.SetLoop(channel_, loop);
    system.SetPosition(channel_, std::uint32_t(double(startTime_) * clip->frequency()), TimeUnit::Pcm);
    system.SetPaused(channel_, false);
}

// Rewinds too: the next Play starts at 0 unless SetTime is called in between.
void AudioSource::Stop() {
    SourceSystem().Stop(channel_);
    channel_ = {};
    startTime_ = 0;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    ReleaseSound();
}

void AudioSource::ReleaseSound() {
    if (sound_) SourceSystem().Release(sound_);
    sound_ = {};
    soundClip_.reset();
}

} // namespace Engine::Audio
