/*
 * Drives the audio system with generated sounds whose samples are known, so that positions, mix
 * levels and spectra can be checked against figures worked out by hand. With the virtual output,
 * time passes only when a test calls AdvanceVirtual or Render, so results don't depend on the
 * machine's speed; the last test uses a device thread and the wall clock instead. Where a channel
 * must be set up before its first frame, the test starts it paused, changes it, then unpauses it.
 */
#include "Engine/Audio/System.h"

#include "Engine/Audio/AudioTestFiles.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

using namespace Engine::Audio;

namespace {

DecodedAudio Constant(int rate, int channels, std::uint32_t frames, std::int16_t value) {
    return DecodedAudio{rate, channels, frames, std::vector<std::int16_t>(std::size_t(frames) * channels, value)};
}

// Each sample holds its frame index (mod 2^15) and, in the second channel, its negation.
DecodedAudio Ramp(int rate, int channels, std::uint32_t frames) {
    DecodedAudio a{rate, channels, frames, std::vector<std::int16_t>(std::size_t(frames) * channels)};
    for (std::uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) a.samples[std::size_t(i) * channels + c] = std::int16_t((c ? -1 : 1) * int(i % 32768));
    return a;
}

// The amplitude is a fraction of 32767, so 1.0 peaks at full scale without overflowing 16 bits.
// All channels carry the same wave.
DecodedAudio Sine(int rate, int channels, std::uint32_t frames, double hz, double amplitude) {
    DecodedAudio a{rate, channels, frames, std::vector<std::int16_t>(std::size_t(frames) * channels)};
    for (std::uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            a.samples[std::size_t(i) * channels + c] = std::int16_t(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
    return a;
}

// Output is interleaved stereo: frame f is at out[2 * f] (left) and out[2 * f + 1] (right).
// Rendering also moves playing channels on, which later position checks count on.
std::vector<float> Render(System& system, int frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    system.Render(out);
    return out;
}

TEST(AudioSystem, VirtualClockPlaysFourMinutesExactly) {
    System system(128, Output::Virtual);
    // 250 s of sound outlast the 240 s played, so the channel can't finish and read as position 0.
    const std::uint32_t frames = 44100 * 250;
    Sound sound = system.CreateSound(Ramp(44100, 2, frames));
    Channel channel = system.PlaySound(sound, {}, true);
    Dsp fft = system.CreateFftDsp();
    ASSERT_TRUE(system.AddDsp(channel, fft));
    system.SetPaused(channel, false);

    bool exact = true;
    for (int frame = 1; frame <= 60 * 240; ++frame) {
        system.AdvanceVirtual(1.0 / 60.0);
        // 44100 / 60 is exactly 735 frames a step. Checking after each step catches an error that
        // later steps would cancel out, and the flag keeps a failure to one report.
        exact = exact && system.GetPosition(channel, TimeUnit::Pcm) == std::uint32_t(frame) * 735;
    }
    EXPECT_TRUE(exact);
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Pcm), 44100u * 240);
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Ms), 240000u);

    // The unit saw the ramp's last frames as they were played.
    FftSpectrum spectrum;
    ASSERT_TRUE(system.GetSpectrum(fft, spectrum));
    EXPECT_EQ(spectrum.numchannels, 2);
    EXPECT_GT(spectrum.spectrum[0][0], 0.0f);
}

TEST(AudioSystem, OddFrameTimesStillSumToTheExactPosition) {
    System system(4, Output::Virtual);
    Channel channel = system.PlaySound(system.CreateSound(Constant(22050, 1, 22050 * 20, 0)));
    double t = 0;
    for (int i = 0; i < 1000; ++i) {
        // Neither step is a whole number of frames (153.125 and 271.215), so the fraction must be
        // carried over; dropping it would soon exceed the one frame allowed below. About 10.5 s
        // pass, well inside the 20 s sound.
        double dt = (i % 3 == 0) ? 1.0 / 144.0 : 0.0123;
        system.AdvanceVirtual(dt);
        t += dt;
    }
    EXPECT_NEAR(double(system.GetPosition(channel, TimeUnit::Pcm)), t * 22050, 1.0);
}

TEST(AudioSystem, ChannelsStartPausedAndPositionsConvert) {
    System system(8, Output::Virtual);
    Sound sound = system.CreateSound(Ramp(44100, 2, 44100 * 3));
    Channel channel = system.PlaySound(sound, {}, true);
    system.AdvanceVirtual(1.0);
    EXPECT_TRUE(system.GetPaused(channel));
    EXPECT_TRUE(system.IsPlaying(channel));
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Pcm), 0u);

    EXPECT_TRUE(system.SetPosition(channel, 1234, TimeUnit::Ms));
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Pcm), 54420u); // 54419.4 rounded up
    // Rounding up makes the round trip hold: frame 54420 is 1234.01 ms, while 54419 would be
    // 1233.99 ms and read as 1233 when cut to whole milliseconds.
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Ms), 1234u);
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::PcmBytes), 54420u * 4);
    // A position equal to the length is already past the last frame, 132299, so it is refused.
    EXPECT_FALSE(system.SetPosition(channel, 44100 * 3, TimeUnit::Pcm));
    EXPECT_EQ(system.GetLength(sound, TimeUnit::Pcm), 44100u * 3);
    EXPECT_EQ(system.GetLength(sound, TimeUnit::Ms), 3000u);
    EXPECT_EQ(system.GetLength(sound, TimeUnit::PcmBytes), 44100u * 3 * 4);
    SoundFormat format = system.GetFormat(sound);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.bits, 16);
    EXPECT_EQ(format.sampleRate, 44100);
    EXPECT_EQ(system.GetFrequency(channel), 44100.0f);
}

TEST(AudioSystem, RateIsFrequencyTimesPitch) {
    System system(8, Output::Virtual);
    Sound sound = system.CreateSound(Constant(44100, 1, 44100 * 10, 0));
    Channel a = system.PlaySound(sound);
    Channel b = system.PlaySound(sound);
    Channel c = system.PlaySound(sound);
    system.SetPitch(a, 2.0f);
    system.SetFrequency(b, 22050.0f);
    system.SetFrequency(c, 22050.0f);
    system.SetPitch(c, 1.5f);
    system.AdvanceVirtual(2.0);
    // In 2 s, a runs at 44100 * 2 = 88200 frames a second, b at 22050 and c at 22050 * 1.5 =
    // 33075.
    EXPECT_EQ(system.GetPosition(a, TimeUnit::Pcm), 176400u);
    EXPECT_EQ(system.GetPosition(b, TimeUnit::Pcm), 44100u);
    EXPECT_EQ(system.GetPosition(c, TimeUnit::Pcm), 66150u);
    EXPECT_EQ(system.GetFrequency(a), 44100.0f);
    EXPECT_EQ(system.GetPitch(c), 1.5f);
}

TEST(AudioSystem, MixAppliesVolumeMuteGroupsAndRoutesChannels) {
    System system(8, Output::Virtual);
    // The sounds below are made at 48000 Hz. With the output at the same rate each output frame is
    // one source frame, so the expected samples involve no resampling.
    ASSERT_EQ(system.outputRate(), 48000);
    Sound mono = system.CreateSound(Constant(48000, 1, 48000, 8192));     // 0.25
    Sound stereo = system.CreateSound(Ramp(48000, 2, 48000));
    Channel m = system.PlaySound(mono);
    auto out = Render(system, 4);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);

    system.SetVolume(m, 0.5f);
    ChannelGroup group = system.CreateChannelGroup("music");
    Channel s = system.PlaySound(stereo, group);
    system.SetVolume(group, 2.0f);
    out = Render(system, 4);
    // The ramp's frame 1: left +1, right -1, doubled by the group.
    EXPECT_FLOAT_EQ(out[2], 0.125f + 2 * 1 / 32768.0f);
    EXPECT_FLOAT_EQ(out[3], 0.125f - 2 * 1 / 32768.0f);

    system.SetMute(group, true);
    out = Render(system, 1);
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    system.SetMute(m, true);
    out = Render(system, 1);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_EQ(system.GetPosition(s, TimeUnit::Pcm), 6u); // muted channels still play

    system.SetPaused(group, true);
    Render(system, 100);
    EXPECT_EQ(system.GetPosition(s, TimeUnit::Pcm), 6u);
    // The channel m is outside the paused group and has played 4 + 4 + 1 + 1 + 100 frames.
    EXPECT_EQ(system.GetPosition(m, TimeUnit::Pcm), 110u);
    EXPECT_TRUE(system.Release(group));
    // Releasing a group hands its channels to the master group, so stopping the master below
    // reaches s as well as m.
    EXPECT_EQ(system.GetChannelGroup(s), system.GetMasterChannelGroup());
    EXPECT_FALSE(system.Release(system.GetMasterChannelGroup()));
    EXPECT_TRUE(system.Stop(system.GetMasterChannelGroup()));
    EXPECT_FALSE(system.IsPlaying(m));
    EXPECT_FALSE(system.IsPlaying(s));
}

TEST(AudioSystem, ResamplesToTheOutputRateKeepingPitch) {
    System system(2, Output::Virtual);
    system.PlaySound(system.CreateSound(Sine(44100, 1, 44100, 1000.0, 0.5)));
    auto out = Render(system, 48000);
    // A 1 kHz tone keeps 2000 zero crossings a second, and its level, at 48 kHz.
    int crossings = 0;
    float peak = 0;
    // Walks the left channel, comparing each frame with the one before, hence the start at 2. The
    // last frame is left out.
    for (std::size_t i = 2; i + 2 < out.size(); i += 2) {
        crossings += (out[i - 2] < 0) != (out[i] < 0);
        peak = std::max(peak, std::abs(out[i]));
    }
    EXPECT_NEAR(crossings, 2000, 2);
    EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST(AudioSystem, FinishedChannelsReadAsGone) {
    System system(4, Output::Virtual);
    Sound sound = system.CreateSound(Constant(48000, 1, 4800, 100));
    Channel channel = system.PlaySound(sound);
    system.AdvanceVirtual(0.05);
    EXPECT_TRUE(system.IsPlaying(channel));
    system.AdvanceVirtual(0.06);
    EXPECT_FALSE(system.IsPlaying(channel));
    // Once a channel has finished its handle is dead: getters give zero and setters fail, rather
    // than reporting the last state.
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Pcm), 0u);
    EXPECT_EQ(system.GetFrequency(channel), 0.0f);
    EXPECT_FALSE(system.SetPaused(channel, false));

    // A looping channel wraps instead.
    Channel loop = system.PlaySound(sound);
    system.SetLoop(loop, true);
    system.AdvanceVirtual(0.25);
    EXPECT_TRUE(system.IsPlaying(loop));
    // 0.25 s is 12000 frames: two full passes of 4800, then 2400 of the third.
    EXPECT_EQ(system.GetPosition(loop, TimeUnit::Pcm), 12000u % 4800u);
}

TEST(AudioSystem, EmptyAndStaleHandlesReportZeros) {
    System system(4, Output::Virtual);
    EXPECT_FALSE(system.PlaySound(Sound{}));
    EXPECT_EQ(system.GetLength(Sound{}, TimeUnit::Pcm), 0u);
    EXPECT_EQ(system.GetFormat(Sound{}).channels, 0);
    EXPECT_FALSE(system.Lock(Sound{}, 0, 16));
    EXPECT_EQ(system.GetPosition(Channel{}, TimeUnit::Ms), 0u);
    EXPECT_EQ(system.GetVolume(Channel{}), 0.0f);
    EXPECT_FALSE(system.GetPaused(Channel{}));
    EXPECT_FALSE(system.SetVolume(Channel{}, 1.0f));
    EXPECT_FALSE(system.Stop(ChannelGroup{}));
    EXPECT_FALSE(system.Release(ChannelGroup{}));

    Sound sound = system.CreateSound(Constant(48000, 1, 480, 0));
    Channel channel = system.PlaySound(sound);
    EXPECT_TRUE(system.Stop(channel));
    Channel next = system.PlaySound(sound); // same slot, new id
    EXPECT_NE(next, channel);
    // The old handle must not reach the channel that now holds its slot, so next keeps its default
    // volume.
    EXPECT_FALSE(system.SetVolume(channel, 0.3f));
    EXPECT_EQ(system.GetVolume(next), 1.0f);
    // Releasing a sound also stops the channel playing it and makes the handle stale, so a second
    // release fails.
    EXPECT_TRUE(system.Release(sound));
    EXPECT_FALSE(system.IsPlaying(next));
    EXPECT_FALSE(system.Release(sound));
}

TEST(AudioSystem, AFullSystemTakesOverTheOldestChannel) {
    System system(128, Output::Virtual);
    Sound sound = system.CreateSound(Constant(48000, 1, 48000, 0));
    std::vector<Channel> channels;
    for (int i = 0; i < 128; ++i) channels.push_back(system.PlaySound(sound));
    for (Channel c : channels) EXPECT_TRUE(system.IsPlaying(c));
    // The 129th sound finds no free channel and takes that of the first, whose handle goes stale;
    // the second oldest plays on.
    Channel extra = system.PlaySound(sound);
    EXPECT_TRUE(system.IsPlaying(extra));
    EXPECT_FALSE(system.IsPlaying(channels[0]));
    EXPECT_TRUE(system.IsPlaying(channels[1]));
}

TEST(AudioSystem, LockedBytesAreTheDecodedSamplesAndOutliveRelease) {
    System system(4, Output::Virtual);
    Sound sound = system.CreateSound(Ramp(44100, 2, 1000));
    // A frame is 4 bytes, so offset 40 is frame 10, and 8 bytes cover frames 10 and 11: 10, -10,
    // 11, -11.
    SampleLock lock = system.Lock(sound, 40, 8);
    ASSERT_EQ(lock.bytes().size(), 8u);
    std::int16_t values[4];
    std::memcpy(values, lock.bytes().data(), 8);
    EXPECT_EQ(values[0], 10);
    EXPECT_EQ(values[1], -10);
    EXPECT_EQ(values[2], 11);
    // The sound is 4000 bytes long, so 10 are left from offset 3990, and an offset of 4000 leaves
    // nothing to lock.
    EXPECT_EQ(system.Lock(sound, 3990, 100).bytes().size(), 10u); // clipped at the end
    EXPECT_FALSE(system.Lock(sound, 4000, 4));
    system.Release(sound);
    // The lock keeps the samples alive after the sound is released, so this read stays valid.
    std::memcpy(values, lock.bytes().data(), 8);
    EXPECT_EQ(values[3], -11);
}

TEST(AudioSystem, SoundsFromFilesAndUnreadableFiles) {
    AudioTestFiles::TempDir dir;
    AudioTestFiles::WriteWav(dir.File("a.wav"), 22050, 1, AudioTestFiles::TestSignal(22050, 1, 2205));
    System system(4, Output::Virtual);
    Sound sound = system.CreateSound(dir.File("a.wav"));
    EXPECT_TRUE(sound);
    EXPECT_EQ(system.GetLength(sound, TimeUnit::Ms), 100u);
    Engine::Log::SetEcho(false);
    EXPECT_FALSE(system.CreateSound(dir.File("missing.wav")));
    Engine::Log::SetEcho(true);
}

TEST(AudioSystem, FftUnitSeesTheChannelBeforeItsFader) {
    System system(4, Output::Virtual);
    // 48 kHz output, window 1024: bin 64 is 3 kHz; a sine right on it, at full scale.
    Sound sound = system.CreateSound(Sine(48000, 2, 48000, 3000.0, 1.0));
    Channel channel = system.PlaySound(sound, {}, true);
    Dsp dsp = system.CreateFftDsp();
    ASSERT_TRUE(system.SetParameterInt(dsp, FftParameter::WindowSize, 1024));
    // The sine has exactly 64 periods in 1024 frames, so a rectangular window spreads nothing into
    // other bins and bin 100 can be expected near zero.
    ASSERT_TRUE(system.SetParameterInt(dsp, FftParameter::WindowType, int(FftWindow::Rect)));
    ASSERT_TRUE(system.AddDsp(channel, dsp));
    EXPECT_EQ(system.GetDsp(channel, 0), dsp);
    EXPECT_EQ(system.GetNumDsps(channel), 1);

    FftSpectrum spectrum;
    system.AdvanceVirtual(0.1); // paused: silence
    ASSERT_TRUE(system.GetSpectrum(dsp, spectrum));
    EXPECT_EQ(spectrum.length, 1024);
    EXPECT_EQ(spectrum.numchannels, 2);
    EXPECT_EQ(spectrum.spectrum[0][64], 0.0f);

    system.SetPaused(channel, false);
    // Volume 0 and mute act after the unit, so the spectrum must still show the full level.
    system.SetVolume(channel, 0.0f);
    system.SetMute(channel, true);
    system.AdvanceVirtual(0.1);
    ASSERT_TRUE(system.GetSpectrum(dsp, spectrum));
    EXPECT_NEAR(spectrum.spectrum[0][64], 1.0f, 0.01f);
    EXPECT_NEAR(spectrum.spectrum[1][64], 1.0f, 0.01f);
    // The spectrum spans the whole window, and for real input its upper half mirrors the lower:
    // bin 960 equals bin 64.
    EXPECT_FLOAT_EQ(spectrum.spectrum[0][1024 - 64], spectrum.spectrum[0][64]);
    EXPECT_LT(spectrum.spectrum[0][100], 0.01f);

    // 1000, not a power of two, is refused. At 512 the bins are twice as wide, so 3 kHz moves to
    // bin 32.
    EXPECT_FALSE(system.SetParameterInt(dsp, FftParameter::WindowSize, 1000));
    ASSERT_TRUE(system.SetParameterInt(dsp, FftParameter::WindowSize, 512));
    system.AdvanceVirtual(0.02);
    ASSERT_TRUE(system.GetSpectrum(dsp, spectrum));
    EXPECT_EQ(spectrum.length, 512);
    EXPECT_NEAR(spectrum.spectrum[0][32], 1.0f, 0.01f);

    EXPECT_TRUE(system.Release(dsp));
    EXPECT_FALSE(system.GetSpectrum(dsp, spectrum));
    EXPECT_EQ(system.GetNumDsps(channel), 0);
}

// The device's own clock drives the position: it moves while playing, stands while paused and never
// runs ahead of the wall clock. How close to real time it keeps is measured in bench_audio_playback.
TEST(AudioSystem, DummyDevicePlaysOnItsOwnClock) {
    // The test environment selects SDL's dummy driver; the mixer runs on SDL's thread.
    System system(128, Output::Device);
    if (system.output() != Output::Device) GTEST_SKIP() << "no SDL audio driver available";
    const int rate = system.outputRate();
    // Made at the output rate, so sound frames and device frames count alike; 10 s outlast the
    // polling below.
    Sound sound = system.CreateSound(Constant(rate, 2, std::uint32_t(rate) * 10, 1000));
    Channel channel = system.PlaySound(sound, {}, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(system.GetPosition(channel, TimeUnit::Pcm), 0u);

    // Taken before unpausing, while the end is taken after the last position read, so that wall
    // covers at least the time played.
    auto start = std::chrono::steady_clock::now();
    system.SetPaused(channel, false);
    std::uint32_t last = 0;
    // How soon the device moves on varies, so this polls for about 2 s at most and stops at the
    // first movement.
    for (int i = 0; i < 200 && last == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        last = system.GetPosition(channel, TimeUnit::Pcm);
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(last, 0u);
    // Whole blocks of about 21 ms may be mixed ahead of the moment they are heard.
    EXPECT_LE(double(last), (wall + 0.1) * rate);
}

} // namespace
