#pragma once
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Channel.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace Engine::Audio {

class System;

// The engine's own audio source: plays its clip on the engine's audio system (separate from the
// game's), with a volume, a playing time and looping. It stops when disabled.
class AudioSource : public Component {
public:
    // The system every audio source plays on, created on first use.
    static System& SourceSystem();

    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    // A muted source plays on in silence; the flag carries over to every later Play.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Seconds into the clip; set before Play, it is where playing starts.
    float time() const;
    void SetTime(float seconds);
    bool isPlaying() const;

    void Play();
    void Stop();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseSound();

    float volume_ = 1;
    bool mute_ = false;
    float startTime_ = 0;
    std::shared_ptr<AudioClip> soundClip_; // the clip `sound_` was made from
    Sound sound_;
    Channel channel_;
};

} // namespace Engine::Audio
