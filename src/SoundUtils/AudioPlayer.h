#pragma once
#include "Engine/Audio/Channel.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

#include <cstdint>

namespace SoundUtils {

// Plays one sound on one channel of the game's audio system, starts it after a delay, pauses it,
// and reports the playback position, including a smoothed one the car and the cameras follow.
// Every read goes to the audio system; only the smoothed positions are kept here.
class AudioPlayer : public Engine::Component {
public:
    struct SmoothedPosition {
        std::int32_t pcm = 0;
        double sec = 0;
    };
    // One frame of the position smoothing: `frequency` is the channel's rate, `position` its
    // position in samples, `dt` the frame's scaled duration.
    static SmoothedPosition Smooth(std::int32_t pcmSmooth, double dt, float frequency, std::uint32_t position,
                                   std::uint32_t lengthPcm, std::uint32_t lengthMs);

    double Time_sec_smooth() const { return time_sec_smooth_; }
    void SetTime_sec_smooth(double value) { time_sec_smooth_ = value; }
    std::int32_t Time_pcm_smooth() const { return time_pcm_smooth_; }
    void SetTime_pcm_smooth(std::int32_t value) { time_pcm_smooth_ = value; }

    // The game's clock runs this far behind the audio clock (the time sound takes to reach the
    // player): positions read earlier by it, never before the start.
    static void SetClockOffset(double seconds) { clockOffsetSec_ = seconds; }
    static double ClockOffset() { return clockOffsetSec_; }

    bool Mute() const;
    void SetMute(bool mute);
    int Channels() const;
    // The game's clock: the channel's position less the clock offset.
    float Time_sec() const;
    void SetTime_sec(float seconds);
    std::uint32_t Time_pcm() const;
    void SetTime_pcm(std::uint32_t samples);
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);
    int Frequency() const;
    std::uint32_t Length_pcm() const;
    float Length_sec() const;
    Engine::Audio::Sound SoundObj() const { return _soundObj; }
    Engine::Audio::Channel ChannelObj() const { return _channelObj; }
    Engine::Audio::ChannelGroup GetChannelGroupObj() const { return _channelGroupObj; }
    void SetChannelGroupObj(Engine::Audio::ChannelGroup group) { _channelGroupObj = group; }

    // Loads the sound onto a new channel, paused.
    void SetSound(Engine::Audio::Sound sound);
    // Clears the paused flag after `delay` seconds of game time, whatever happened meanwhile.
    void PlayDelayed(float delay);
    void Pause();
    void UnPause();
    bool IsPaused() const;

    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayDelayedIterator(float delay);

    static inline double clockOffsetSec_ = 0;
    double time_sec_smooth_ = 0;
    std::int32_t time_pcm_smooth_ = 0;
    Engine::Audio::Sound _soundObj;
    Engine::Audio::Channel _channelObj;
    Engine::Audio::ChannelGroup _channelGroupObj;
};

} // namespace SoundUtils
