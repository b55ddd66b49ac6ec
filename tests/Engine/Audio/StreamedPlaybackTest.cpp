#include "Engine/Audio/Decoder.h"
#include "Engine/Audio/StreamFrames.h"
#include "Engine/Audio/System.h"

#include "Engine/Audio/AudioTestFiles.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace AudioTestFiles;
using namespace Engine::Audio;

namespace {

struct StreamCase {
    const char* name;
    const char* extension;
    const char* arguments;
    int rate;
    int channels;
    // FFmpeg's AAC decoder (its noise substitution) and its fixed-point MP3 decoder (its output
    // dither) carry a generator that runs on from the start of a decode, so after a jump their
    // samples may differ in the last bit (a little more once resampled to the output rate).
    int lsbAfterJump = 0;
};

// A fixture of `seconds` encoded as the case says.
std::string Encoded(const TempDir& dir, const StreamCase& c, double seconds) {
    const auto frames = std::uint32_t(c.rate * seconds) + 37; // no codec frame size divides it
    WriteWav(dir.File("source.wav"), c.rate, c.channels, TestSignal(c.rate, c.channels, frames));
    std::string file = dir.File(std::string("track.") + c.extension);
    return Encode(dir.File("source.wav"), file, c.arguments) ? file : "";
}

// The mix of a sound as the virtual clock plays it on one channel: a second and a half from each
// start (seconds) in turn, the first piece paused half-way for a while.
std::vector<float> Played(System& system, Sound sound, std::initializer_list<double> starts) {
    Channel channel = system.PlaySound(sound, {}, true);
    std::vector<float> out;
    auto play = [&](double seconds) {
        std::vector<float> piece(std::size_t(seconds * system.outputRate()) * 2);
        system.Render(piece);
        out.insert(out.end(), piece.begin(), piece.end());
    };
    for (double start : starts) {
        system.SetPosition(channel, std::uint32_t(start * 1000), TimeUnit::Ms);
        system.SetPaused(channel, false);
        if (start == 0.0) {
            play(0.75);
            system.SetPaused(channel, true);
            play(0.5);
            system.SetPaused(channel, false);
            play(0.75);
        } else {
            play(1.5);
        }
    }
    system.Stop(channel);
    return out;
}

class StreamedPlayback : public ::testing::TestWithParam<StreamCase> {};

// Played from the file, a track sounds sample for sample as its whole decode does, from the start,
// after a jump ahead, after a jump back, and through its end; its length is the decode's.
TEST_P(StreamedPlayback, PlaysTheSamplesOfTheWholeDecode) {
    const StreamCase& c = GetParam();
    TempDir dir;
    const std::string file = Encoded(dir, c, 9.0);
    ASSERT_FALSE(file.empty());
    auto decoded = DecodeFile(file);
    ASSERT_TRUE(decoded.has_value());
    const auto measured = MeasureFile(file);
    ASSERT_TRUE(measured.has_value());
    EXPECT_EQ(measured->frames, decoded->frames);
    EXPECT_EQ(measured->sampleRate, decoded->sampleRate);
    EXPECT_EQ(measured->channels, decoded->channels);

    System system(4, Output::Virtual);
    Sound streamed = system.CreateSound(file);
    Sound whole = system.CreateSound(std::move(*decoded));
    ASSERT_TRUE(streamed);
    EXPECT_EQ(system.GetLength(streamed, TimeUnit::Pcm), system.GetLength(whole, TimeUnit::Pcm));
    // Back (to 1.2 s and 3.1 s) the decoder jumps by the file's timestamps; ahead (to 6.5 s, 8 s)
    // within its ring it decodes through. The last piece runs into the end.
    const auto expected = Played(system, whole, {0.0, 1.2, 6.5, 3.1, 8.0});
    const auto actual = Played(system, streamed, {0.0, 1.2, 6.5, 3.1, 8.0});
    ASSERT_EQ(actual.size(), expected.size());
    const float tolerance = float(c.lsbAfterJump) / 32768.0f;
    const std::size_t firstJump = std::size_t(2.0 * system.outputRate()) * 2; // where the second piece starts
    std::size_t firstDifference = 0;
    while (firstDifference < actual.size() &&
           std::abs(actual[firstDifference] - expected[firstDifference]) <= (firstDifference < firstJump ? 0.0f : tolerance))
        ++firstDifference;
    EXPECT_EQ(firstDifference, actual.size()) << "first different sample at " << firstDifference << ": "
                                              << actual[std::min(firstDifference, actual.size() - 1)] << " instead of "
                                              << expected[std::min(firstDifference, actual.size() - 1)];
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamedPlayback,
                         ::testing::Values(StreamCase{"Wav44k", "wav", "-c:a pcm_s16le", 44100, 2},
                                           StreamCase{"Flac48k", "flac", "", 48000, 2},
                                           StreamCase{"FlacMono22k", "flac", "", 22050, 1},
                                           StreamCase{"Mp3Cbr44k", "mp3", "-c:a libmp3lame -b:a 128k", 44100, 2, 2},
                                           StreamCase{"Mp3Vbr44k", "mp3", "-c:a libmp3lame -q:a 4", 44100, 2, 2},
                                           StreamCase{"Vorbis44k", "ogg", "-c:a libvorbis -q:a 4", 44100, 2},
                                           StreamCase{"Opus48k", "opus", "-c:a libopus -b:a 96k", 48000, 2},
                                           StreamCase{"Aac48k", "m4a", "-c:a aac -b:a 128k", 48000, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Log lines of one level while it lives.
class LogLines {
public:
    explicit LogLines(Engine::LogLevel level) {
        Engine::Log::SetEcho(false);
        id_ = Engine::Log::AddListener([this, level](Engine::LogLevel l, const std::string& m) {
            std::lock_guard lock(mutex_);
            if (l == level) lines_.push_back(m);
        });
    }
    ~LogLines() {
        Engine::Log::RemoveListener(id_);
        Engine::Log::SetEcho(true);
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    int id_ = 0;
};

std::string Damaged(const TempDir& dir, const char* extension, const char* arguments, bool truncate) {
    const std::string path = Encoded(dir, {"", extension, arguments, 44100, 2}, 8.0);
    auto bytes = ReadBytes(path);
    if (truncate) {
        bytes.resize(bytes.size() * 6 / 10);
    } else {
        std::uint32_t x = 12345;
        for (std::size_t i = bytes.size() / 2; i < bytes.size() * 7 / 10; ++i) bytes[i] = char((x = x * 1664525u + 1013904223u) >> 24);
    }
    WriteBytes(path, bytes);
    return path;
}

struct DamagedStream {
    const char* name;
    const char* extension;
    const char* arguments;
    bool truncate;
};

class StreamedDamage : public ::testing::TestWithParam<DamagedStream> {};

// Damaged later in the file, a track streams what its whole decode keeps, to its end.
TEST_P(StreamedDamage, PlaysWhatTheWholeDecodeKeeps) {
    const DamagedStream& c = GetParam();
    TempDir dir;
    const std::string file = Damaged(dir, c.extension, c.arguments, c.truncate);
    LogLines errors(Engine::LogLevel::Error);
    auto decoded = DecodeFile(file);
    ASSERT_TRUE(decoded.has_value());
    System system(4, Output::Virtual);
    Sound streamed = system.CreateSound(file);
    ASSERT_TRUE(streamed);
    ASSERT_EQ(system.GetLength(streamed, TimeUnit::Pcm), decoded->frames);
    const double seconds = double(decoded->frames) / decoded->sampleRate;
    Sound whole = system.CreateSound(std::move(*decoded));
    std::vector<float> expected(std::size_t(seconds * system.outputRate() + 4800) * 2), actual(expected.size());
    Channel a = system.PlaySound(whole);
    system.Render(expected);
    Channel b = system.PlaySound(streamed);
    system.Render(actual);
    EXPECT_FALSE(system.IsPlaying(a));
    EXPECT_FALSE(system.IsPlaying(b)) << "the streamed channel did not reach its end";
    EXPECT_TRUE(actual == expected);
    EXPECT_TRUE(errors.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, StreamedDamage,
                         ::testing::Values(DamagedStream{"TruncatedFlac", "flac", "", true},
                                           DamagedStream{"TruncatedMp3", "mp3", "-c:a libmp3lame", true},
                                           DamagedStream{"CorruptMp3", "mp3", "-c:a libmp3lame", false},
                                           DamagedStream{"CorruptOgg", "ogg", "-c:a libvorbis", false},
                                           DamagedStream{"CorruptFlac", "flac", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file cut short while it plays: what was decoded plays, the rest is silence to the sound's end,
// and the log says so once.
TEST(StreamedPlayback, AFileCutWhilePlayingEndsInSilence) {
    TempDir dir;
    const std::string file = Encoded(dir, {"", "flac", "", 44100, 1}, 20.0);
    auto decoded = DecodeFile(file);
    ASSERT_TRUE(decoded.has_value());
    LogLines warnings(Engine::LogLevel::Warning);
    System system(4, Output::Virtual);
    Sound sound = system.CreateSound(file);
    Channel channel = system.PlaySound(sound);
    const auto bytes = ReadBytes(file);
    std::filesystem::resize_file(file, bytes.size() * 3 / 10);

    std::vector<float> out(std::size_t(21 * system.outputRate()) * 2);
    system.Render(out);
    EXPECT_FALSE(system.IsPlaying(channel));
    // The first second matches the decode (mono plays on both sides); the last ten are silent.
    for (std::size_t i = 0; i < std::size_t(system.outputRate()); i += 4800)
        ASSERT_EQ(out[2 * i], float(decoded->samples[i * 44100 / 48000]) / 32768.0f) << i;
    const auto silentFrom = out.begin() + std::ptrdiff_t(10 * system.outputRate() * 2);
    EXPECT_TRUE(std::all_of(silentFrom, out.end(), [](float v) { return v == 0.0f; }));
    ASSERT_EQ(warnings.lines().size(), 1u);
    EXPECT_NE(warnings.lines()[0].find("silence"), std::string::npos) << warnings.lines()[0];
}

// The ring holds a bounded stretch ahead of the reader and refills behind it as it reads on.
TEST(StreamedPlayback, DecodesABoundedStretchAhead) {
    TempDir dir;
    const std::string file = Encoded(dir, {"", "wav", "", 44100, 1}, 20.0);
    const auto info = MeasureFile(file);
    ASSERT_TRUE(info.has_value());
    StreamFrames frames(file, *info, false);
    // Filled and then still for a while; a slow machine (an emulator) may take seconds to start.
    auto settled = [&] {
        std::int64_t last = -1;
        for (int i = 0, still = 0; i < 1000 && still < 5; ++i) {
            const std::int64_t now = frames.buffered();
            still = now > 0 && now == last ? still + 1 : 0;
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return frames.buffered();
    };
    EXPECT_EQ(settled(), StreamFrames::kRingFrames);
    const std::int64_t reader = 3 * StreamFrames::kRingFrames / 2;
    frames.Seek(reader);
    EXPECT_EQ(settled(), std::min<std::int64_t>(StreamFrames::kRingFrames, info->frames - reader));
    ASSERT_NE(frames.Window(reader, false), nullptr);
}

} // namespace

namespace {

// The device's reader never waits: frames the worker has not decoded read as missing (the mixer
// plays silence) and the log says so once, however often it happens.
TEST(StreamedPlayback, AnUnderrunReadsAsMissingAndIsLoggedOnce) {
    TempDir dir;
    const std::string file = Encoded(dir, {"", "wav", "", 44100, 1}, 20.0);
    const auto info = MeasureFile(file);
    ASSERT_TRUE(info.has_value());
    LogLines warnings(Engine::LogLevel::Warning);
    StreamFrames frames(file, *info, false);
    for (int i = 0; i < 500 && frames.buffered() < StreamFrames::kRingFrames; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(frames.buffered(), StreamFrames::kRingFrames);
    ASSERT_NE(frames.Window(1000, false), nullptr);
    // Past all that is decoded: the worker is still far behind.
    EXPECT_EQ(frames.Window(StreamFrames::kRingFrames + 1000, false), nullptr);
    for (int i = 0; i < 200 && warnings.lines().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    frames.Window(info->frames - 8, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(warnings.lines().size(), 1u);
    EXPECT_NE(warnings.lines()[0].find("in time"), std::string::npos) << warnings.lines()[0];
}

} // namespace
