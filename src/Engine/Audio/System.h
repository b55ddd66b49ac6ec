#pragma once
#include "Engine/Audio/Channel.h"
#include "Engine/Audio/Decoder.h"
#include "Engine/Audio/FftAnalyzer.h"
#include "Engine/Audio/Sound.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine::Audio {

// Device: mixed on SDL's audio thread in real time. Virtual: no device; the clock advances only
// when told (the frame loop, headless), so positions follow game time exactly.
enum class Output { Device, Virtual };

struct SoundFormat {
    int channels = 0;
    int bits = 0;
    int sampleRate = 0;
};

enum class FftParameter { WindowSize = 0, WindowType = 1 };

// Read access to a range of a sound's decoded bytes (interleaved s16). The bytes stay valid while
// the lock lives, even if the sound is released meanwhile. A sound played from its file is decoded
// whole for the lock.
class SampleLock {
public:
    SampleLock() = default;
    std::span<const std::byte> bytes() const { return bytes_; }
    explicit operator bool() const { return !bytes_.empty(); }

private:
    friend class System;
    std::shared_ptr<const DecodedAudio> data_;
    std::span<const std::byte> bytes_;
};

// The audio system: sounds in memory or played from their files (decoded a few seconds ahead on a
// worker per channel), a fixed number of channels mixed to stereo at the output rate, channel
// groups and FFT units. Every call comes from the main thread; calls on an
// empty or stale handle do nothing and report zeros (setters return false).
class System {
public:
    // The output of systems created without an explicit one (the app sets Virtual for --headless).
    // Unset, it is Virtual under SDL's dummy driver and Device otherwise.
    static void SetDefaultOutput(Output output);
    static Output DefaultOutput();

    // With Output::Device and no usable device, the system falls back to the virtual clock.
    explicit System(int maxChannels, std::optional<Output> output = std::nullopt);
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    Output output() const;
    // A sound device was asked for and none could be opened: the clock runs silent.
    bool deviceMissing() const;
    int outputRate() const;
    int maxChannels() const;

    // Virtual output: plays `seconds` more. The engine's frame loop calls this for every live
    // system with each frame's unscaled time; a device system ignores it.
    void AdvanceVirtual(double seconds);
    // Virtual output: renders the next frames of the mix, interleaved stereo, advancing the clock.
    void Render(std::span<float> stereo);

    // Sounds. A file that cannot be decoded gives the empty handle (the decoder logs why). A file's
    // sound is played from the file, with the exact length and samples a whole decode gives.
    Sound CreateSound(const std::string& path);
    // A file's sound whose shape a whole decode of the same bytes gave before (kept by the caller),
    // so that it is not measured again; the empty handle for a shape no decode gives.
    Sound CreateSound(const std::string& path, const DecodedLength& known);
    Sound CreateSound(DecodedAudio audio);
    // Shares decoded data already in memory (clips played by several sources).
    Sound CreateSound(std::shared_ptr<const DecodedAudio> audio);
    bool Release(Sound sound); // stops the channels playing it
    SoundFormat GetFormat(Sound sound) const;
    std::uint32_t GetLength(Sound sound, TimeUnit unit) const;
    // The range is clipped to the sound's data; empty for an offset past its end.
    SampleLock Lock(Sound sound, std::uint64_t offsetBytes, std::uint64_t lengthBytes) const;

    // Channels. With every channel busy, the one started first is taken over.
    Channel PlaySound(Sound sound, ChannelGroup group = {}, bool paused = false);
    bool IsPlaying(Channel channel) const; // also while paused; false once stopped or finished
    Sound GetCurrentSound(Channel channel) const;
    ChannelGroup GetChannelGroup(Channel channel) const;
    bool Stop(Channel channel);
    bool SetPaused(Channel channel, bool paused);
    bool GetPaused(Channel channel) const;
    bool SetMute(Channel channel, bool mute);
    bool GetMute(Channel channel) const;
    bool SetVolume(Channel channel, float volume);
    float GetVolume(Channel channel) const;
    // The playback rate is frequency × pitch; the frequency starts at the sound's sample rate.
    bool SetPitch(Channel channel, float pitch);
    float GetPitch(Channel channel) const;
    bool SetFrequency(Channel channel, float frequency);
    float GetFrequency(Channel channel) const;
    bool SetLoop(Channel channel, bool loop);
    // A position at or past the sound's end is refused.
    bool SetPosition(Channel channel, std::uint32_t position, TimeUnit unit);
    std::uint32_t GetPosition(Channel channel, TimeUnit unit) const;

    // Channel groups. Every channel plays in the master group, or in a group under it.
    ChannelGroup GetMasterChannelGroup() const;
    ChannelGroup CreateChannelGroup(const std::string& name);
    bool Release(ChannelGroup group); // its channels move to the master group
    bool Stop(ChannelGroup group);
    bool SetPaused(ChannelGroup group, bool paused);
    bool GetPaused(ChannelGroup group) const;
    bool SetMute(ChannelGroup group, bool mute);
    bool GetMute(ChannelGroup group) const;
    bool SetVolume(ChannelGroup group, float volume);
    float GetVolume(ChannelGroup group) const;

    // FFT units. One sits in one channel's chain, ahead of the channel's fader: it sees the channel's
    // signal at the output rate before volume and mute, and silence while the channel is paused.
    Dsp CreateFftDsp();
    bool Release(Dsp dsp);
    bool SetParameterInt(Dsp dsp, FftParameter parameter, int value);
    int GetParameterInt(Dsp dsp, FftParameter parameter) const;
    bool AddDsp(Channel channel, Dsp dsp); // at the tail of the chain; moves it off another channel
    Dsp GetDsp(Channel channel, int index) const;
    int GetNumDsps(Channel channel) const;
    // The unit's current spectrum; its arrays stay valid until the next read of the same unit.
    bool GetSpectrum(Dsp dsp, FftSpectrum& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine::Audio
