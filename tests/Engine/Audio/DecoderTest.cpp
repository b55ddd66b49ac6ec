/*
 * Checks DecodeFile against files made on the spot, mostly in three groups. Good files in several
 * formats must give the source's length and the samples of FFmpeg's own decoder, unusable files
 * must give nothing and one error with the path and the reason, and damaged files must still give
 * what decodes. Each group is a table of cases run by one parameterised test. In the last two
 * groups the case's function builds the file inside the test's TempDir and returns its path, and
 * an empty path stops the test before it decodes.
 */
#include "Engine/Audio/Decoder.h"

#include "Engine/Audio/AudioTestFiles.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>
#include <sys/stat.h>

using namespace AudioTestFiles;
using Engine::Audio::DecodeFile;

namespace {

// Where the expected frame count comes from: the samples FFmpeg decodes, or the length ffprobe
// reports for the stream.
enum class Reference { FfmpegDecoder, ProbeLength };

// One encoding to test. The extension picks the container and also decides how closely the samples
// must match; fields left out of a table row keep the defaults below.
struct FormatCase {
    const char* name;
    const char* extension;
    const char* arguments;
    int rate;
    int channels;
    // FFmpeg's decoder leaves the AAC tail padding in; the container's stated length is the exact one.
    Reference reference = Reference::FfmpegDecoder;
    // MP4 as FFmpeg writes it states the length in whole milliseconds.
    int lengthSlack = 0;
    // The decoder the game picks where it is not FFmpeg's first choice.
    const char* decoder = "";
};

class DecodeFormat : public ::testing::TestWithParam<FormatCase> {};

// A cross build compares with the build machine's ffmpeg, whose floating-point decoders (AAC,
// Vorbis, Opus) round differently on that processor: there a sample may be one step apart.
constexpr int kOtherProcessorsRounding = KORVANE_CROSS_COMPILED ? 1 : 0;

// Walks the length of a, so b must be at least as long; two empty spans give 0. Widening to int
// first keeps the difference exact, up to 65535 for 32767 against -32768.
int LargestDifference(std::span<const std::int16_t> a, std::span<const std::int16_t> b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

TEST_P(DecodeFormat, GivesTheSourceLengthAndFfmpegsSamples) {
    const FormatCase& c = GetParam();
    TempDir dir;
    // Not a multiple of any codec's frame size, so priming and padding would show.
    const auto frames = std::uint32_t(c.rate * 13 / 10 + 37);
    // At 44100 Hz frames is 57330 + 37 = 57367, about 1.3 seconds.
    auto source = TestSignal(c.rate, c.channels, frames);
    WriteWav(dir.File("source.wav"), c.rate, c.channels, source);
    std::string file = dir.File(std::string("track.") + c.extension);
    ASSERT_TRUE(Encode(dir.File("source.wav"), file, c.arguments));

    auto decoded = DecodeFile(file);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->sampleRate, c.rate);
    EXPECT_EQ(decoded->channels, c.channels);
    // The counts are widened to signed first, since an unsigned difference would wrap to a huge
    // number when the decode is a frame short.
    EXPECT_LE(std::abs(std::int64_t(decoded->frames) - std::int64_t(frames)), c.lengthSlack);
    ASSERT_EQ(decoded->samples.size(), std::size_t(decoded->frames) * c.channels);

    auto reference = FfmpegDecode(file, c.decoder);
    // The AAC rows still compare samples with FFmpeg's decode, but take the frame count from
    // ffprobe.
    std::int64_t referenceFrames = c.reference == Reference::FfmpegDecoder ? std::int64_t(reference.size() / c.channels)
                                                                           : ProbeLengthSamples(file);
    EXPECT_EQ(std::int64_t(decoded->frames), referenceFrames);
    // FFmpeg's output may be longer by the AAC tail padding but not shorter. The surplus is cut so
    // that both sides have the same length when they are compared.
    ASSERT_GE(reference.size(), decoded->samples.size());
    reference.resize(decoded->samples.size());
    const std::string extension = c.extension;
    const bool lossless = extension == "wav" || extension == "flac";
    // The MP3 rows name a fixed-point decoder, so they allow no difference either, even in a cross
    // build.
    const bool sameOnEveryProcessor = lossless || extension == "mp3";
    EXPECT_LE(LargestDifference(reference, decoded->samples), sameOnEveryProcessor ? 0 : kOtherProcessorsRounding)
        << "samples differ from FFmpeg's own decoding";
    // Lossless formats must also return the very samples that were written. This holds for the
    // 24-bit WAV row too, since widening 16 bits to 24 and going back loses nothing.
    if (lossless) { EXPECT_TRUE(decoded->samples == source); }
}

// A slack of 48 frames is one millisecond at 48000 Hz, and 44 is the whole part of the 44.1 frames
// in a millisecond at 44100 Hz. The lambda names each test after its row, so the names must be
// unique and valid as test names, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeFormat,
    ::testing::Values(FormatCase{"WavStereo44k", "wav", "-c:a pcm_s16le", 44100, 2},
                      FormatCase{"WavMono96k", "wav", "-c:a pcm_s24le", 96000, 1},
                      FormatCase{"FlacStereo48k", "flac", "", 48000, 2},
                      FormatCase{"FlacMono22k", "flac", "", 22050, 1},
                      // FFmpeg's fixed-point MP3 decoder: the same samples on every processor.
                      FormatCase{"Mp3Stereo44k", "mp3", "-c:a libmp3lame -b:a 128k", 44100, 2, Reference::FfmpegDecoder, 0, "mp3"},
                      FormatCase{"Mp3Mono22k", "mp3", "-c:a libmp3lame -q:a 4", 22050, 1, Reference::FfmpegDecoder, 0, "mp3"},
                      FormatCase{"AacStereo48k", "m4a", "-c:a aac -b:a 128k", 48000, 2, Reference::ProbeLength, 48},
                      FormatCase{"AacMono44k", "m4a", "-c:a aac -b:a 64k", 44100, 1, Reference::ProbeLength, 44},
                      FormatCase{"VorbisStereo44k", "ogg", "-c:a libvorbis -q:a 4", 44100, 2},
                      FormatCase{"VorbisMono48k", "ogg", "-c:a libvorbis", 48000, 1},
                      FormatCase{"OpusStereo48k", "opus", "-c:a libopus -b:a 96k", 48000, 2},
                      FormatCase{"OpusMono48k", "opus", "-c:a libopus", 48000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A track with a video stream decodes its audio.
TEST(Decoder, TakesTheAudioOfAVideoFile) {
    TempDir dir;
    WriteWav(dir.File("a.wav"), 44100, 2, TestSignal(44100, 2, 44100));
    // Encode makes the WAV input 0, so the generated red picture is input 1. Mapping 1:v first
    // puts the video in stream 0 and the audio in stream 1, so a decoder that simply took the
    // first stream would fail here.
    ASSERT_TRUE(Encode(dir.File("a.wav"), dir.File("clip.mkv"),
                       "-f lavfi -i color=c=red:s=64x64:r=10:d=1 -map 1:v -map 0:a -c:v mpeg4 -c:a flac"));
    auto decoded = DecodeFile(dir.File("clip.mkv"));
    ASSERT_TRUE(decoded.has_value());
    // FLAC is lossless and adds no padding, so the one second comes back as exactly 44100 frames.
    EXPECT_EQ(decoded->frames, 44100u);
}

// A file that must be refused, with a piece of text that the logged error must contain.
struct BadCase {
    const char* name;
    // Writes the bad file into the directory and returns its path.
    std::function<std::string(const TempDir&)> make;
    const char* reason;
};

// Encodes stereo test tones at 44100 Hz, 176400 frames by default, and leaves src.wav beside the
// result. A failed encode gives an empty path.
std::string EncodedTrack(const TempDir& dir, const std::string& name, const std::string& arguments, double seconds = 4) {
    auto frames = std::uint32_t(44100 * seconds);
    WriteWav(dir.File("src.wav"), 44100, 2, TestSignal(44100, 2, frames));
    std::string path = dir.File(name);
    if (!Encode(dir.File("src.wav"), path, arguments)) return "";
    return path;
}

// Keeps the first six tenths of the bytes, which for a plain WAV is about 2.4 of its four seconds.
// If the encode failed, the empty path is passed on to the caller.
std::string Truncated(const TempDir& dir, const std::string& name, const std::string& arguments) {
    std::string path = EncodedTrack(dir, name, arguments);
    auto bytes = ReadBytes(path);
    bytes.resize(bytes.size() * 6 / 10);
    WriteBytes(path, bytes);
    return path;
}

// Overwrites the stretch from one fifth to four fifths of the file, so headers at the front and an
// index at the back survive.
std::string Corrupted(const TempDir& dir, const std::string& name, const std::string& arguments) {
    std::string path = EncodedTrack(dir, name, arguments);
    auto bytes = ReadBytes(path);
    // The fixed seed gives the same noise on each run. The top byte is taken because the low bits
    // of such a generator repeat after short cycles.
    std::uint32_t x = 12345;
    for (std::size_t i = bytes.size() / 5; i < bytes.size() * 4 / 5; ++i) {
        x = x * 1664525u + 1013904223u;
        bytes[i] = char(x >> 24);
    }
    WriteBytes(path, bytes);
    return path;
}

// A WAV header at one sample per second: a tiny file that plays for hours.
std::string LongWav(const TempDir& dir, bool statesLength) {
    std::string path = dir.File("long.wav");
    // Whole 4 KiB packets, so only the length is wrong with it.
    std::vector<std::int16_t> samples(8192, 1000);
    // 8192 samples at one per second last more than two and a quarter hours, in a file of 44 +
    // 16384 = 16428 bytes.
    WriteWav(path, 1, 1, samples);
    if (!statesLength) {
        auto bytes = ReadBytes(path);
        // In the header WriteWav writes, the RIFF size sits at bytes 4 to 7 and the data size at
        // bytes 40 to 43. All ones leave no usable length there, so the limit has to be noticed
        // without a stated length.
        for (int i : {4, 5, 6, 7, 40, 41, 42, 43}) bytes[i] = char(0xFF);
        WriteBytes(path, bytes);
    }
    return path;
}

class DecodeBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(DecodeBadInput, GivesNothingAndOneLogLine) {
    const BadCase& c = GetParam();
    TempDir dir;
    std::string path = c.make(dir);
    ASSERT_FALSE(path.empty());
    std::vector<std::string> errors;
    Engine::Log::SetEcho(false);
    // The listener holds a reference to errors, so it must be removed before errors goes out of
    // scope. A fatal assertion between adding and removing it would return early and leave it
    // registered.
    int id = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& m) {
        if (level == Engine::LogLevel::Error) errors.push_back(m);
    });
    auto decoded = DecodeFile(path);
    Engine::Log::RemoveListener(id);
    Engine::Log::SetEcho(true);
    EXPECT_FALSE(decoded.has_value());
    // Fatal, because the next lines index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
}

// In the Directory row, File("") names the temporary directory itself. TruncatedM4a loses its moov
// atom because FFmpeg, without faststart, writes it after the audio data.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DecodeBadInput,
    ::testing::Values(
        BadCase{"Missing", [](const TempDir& d) { return d.File("nothing-here.mp3"); }, "does not exist"},
        BadCase{"Directory", [](const TempDir& d) { return d.File(""); }, "it is a folder"},
        BadCase{"Fifo",
                [](const TempDir& d) {
                    // Opening a FIFO for reading normally blocks until something opens it for
                    // writing, and nothing here does, so the file type has to be found out before
                    // a plain open.
                    std::string path = d.File("pipe.mp3");
                    return ::mkfifo(path.c_str(), 0600) == 0 ? path : "";
                },
                "not a regular file"},
        BadCase{"ZeroPaddedWavHeader",
                [](const TempDir& d) {
                    // A download cut inside the header, the rest preallocated: nothing to find, and quickly.
                    std::string path = EncodedTrack(d, "z.wav", "");
                    auto bytes = ReadBytes(path);
                    // The first resize keeps 30 real bytes; the second grows the file to 40 MiB
                    // with zeros behind them.
                    bytes.resize(30);
                    bytes.resize(40u << 20, '\0');
                    WriteBytes(path, bytes);
                    return path;
                },
                "not a readable media file"},
        BadCase{"ZeroLength",
                [](const TempDir& d) {
                    // Creates the file with no bytes in it, unlike the Missing row, where there is
                    // no file at all.
                    WriteBytes(d.File("empty.mp3"), {});
                    return d.File("empty.mp3");
                },
                "empty"},
        BadCase{"Text",
                [](const TempDir& d) {
                    // The file name says MP3, so the refusal has to come from the content.
                    std::string text = "just some notes, not music\n";
                    WriteBytes(d.File("notes.mp3"), text);
                    return d.File("notes.mp3");
                },
                "not a readable media file"},
        BadCase{"Picture",
                [](const TempDir& d) {
                    std::string path = d.File("cover.png");
                    // FFmpeg reads a PNG as a video stream, so the file opens and it is the search
                    // for audio that fails.
                    return RunFfmpeg("-f lavfi -i color=c=blue:s=32x32 -frames:v 1 " + Quote(path)) ? path : "";
                },
                "no audio stream"},
        BadCase{"NoSamples",
                [](const TempDir& d) {
                    // A complete header with a data size of 0: the audio stream is there but holds
                    // nothing.
                    WriteWav(d.File("silent.wav"), 44100, 2, {});
                    return d.File("silent.wav");
                },
                "no audio samples"},
        BadCase{"TruncatedM4a", [](const TempDir& d) { return Truncated(d, "t.m4a", "-c:a aac"); }, "moov atom not found"},
        BadCase{"CorruptWavHeader",
                [](const TempDir& d) {
                    std::string path = EncodedTrack(d, "h.wav", "");
                    auto bytes = ReadBytes(path);
                    // Bytes 20 to 35 are the body of the format chunk; the chunk names and sizes
                    // around it stay intact.
                    for (int i = 20; i < 36; ++i) bytes[i] = char(0xEE);
                    WriteBytes(path, bytes);
                    return path;
                },
                "not a readable media file"},
        BadCase{"TooLongStated", [](const TempDir& d) { return LongWav(d, true); }, "longer than the limit"},
        BadCase{"TooLongUnstated", [](const TempDir& d) { return LongWav(d, false); }, "longer than the limit"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::function<std::string(const TempDir&)> make;
    double minSeconds; // of the four the source holds
    // False means that the test makes no claim about warnings, not that there must be none.
    bool logsDamage;
};

std::string FlippedBit(const TempDir& dir, const std::string& name, const std::string& arguments) {
    std::string path = EncodedTrack(dir, name, arguments);
    auto bytes = ReadBytes(path);
    // Toggles a single bit of the middle byte and leaves the file's length alone.
    bytes[bytes.size() / 2] ^= 0x10;
    WriteBytes(path, bytes);
    return path;
}

// A WAV written by a streaming recorder: the sizes are unknown (all ones) when the header goes out.
std::string StreamedWav(const TempDir& dir) {
    // WriteWav is used here and not EncodedTrack because the offsets patched below fit its fixed
    // header, while FFmpeg may put further chunks before the data.
    std::string path = dir.File("s.wav");
    WriteWav(path, 44100, 2, TestSignal(44100, 2, 4 * 44100)); // the plain 44-byte header
    auto bytes = ReadBytes(path);
    for (int i : {4, 5, 6, 7, 40, 41, 42, 43}) bytes[i] = char(0xFF);
    WriteBytes(path, bytes);
    return path;
}

std::string WithTagAppended(const TempDir& dir, const std::string& name, const std::string& arguments) {
    std::string path = EncodedTrack(dir, name, arguments);
    auto bytes = ReadBytes(path);
    // 3 + 125 bytes make up the 128 of an ID3v1 tag. They follow the end of the Ogg data and must
    // not cost the track its ending.
    std::string tag = "TAG" + std::string(125, 'x'); // an ID3v1 tag a tagger appended
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    WriteBytes(path, bytes);
    return path;
}

class DecodeDamagedInput : public ::testing::TestWithParam<DamagedCase> {};

// Players play such files to the end of what decodes; so do we, with one warning naming the damage.
TEST_P(DecodeDamagedInput, PlaysWhatDecodesAndLogsTheDamage) {
    const DamagedCase& c = GetParam();
    TempDir dir;
    std::string path = c.make(dir);
    ASSERT_FALSE(path.empty());
    std::vector<std::string> warnings, errors;
    Engine::Log::SetEcho(false);
    int id = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& m) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(m);
        if (level == Engine::LogLevel::Error) errors.push_back(m);
    });
    auto decoded = DecodeFile(path);
    Engine::Log::RemoveListener(id);
    Engine::Log::SetEcho(true);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(errors.empty());
    // Enough of the track must survive, and at most a tenth of a second may come on top of the
    // source's four.
    EXPECT_GE(double(decoded->frames) / decoded->sampleRate, c.minSeconds);
    EXPECT_LE(double(decoded->frames) / decoded->sampleRate, 4.1);
    if (c.logsDamage) {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
    }
}

// The minimum lengths follow from the damage. A cut at six tenths leaves about 2.4 s, noise from
// the first fifth on leaves about 0.8 s before it, and 3.99 asks for practically the whole track.
// Most sit below those figures because compressed bytes are not spread evenly over time. With
// faststart the moov atom is at the front, so that M4A outlives a cut that makes TruncatedM4a
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DecodeDamagedInput,
    ::testing::Values(
        DamagedCase{"TruncatedWav", [](const TempDir& d) { return Truncated(d, "t.wav", ""); }, 2.3, false},
        DamagedCase{"TruncatedFlac", [](const TempDir& d) { return Truncated(d, "t.flac", ""); }, 2.0, true},
        DamagedCase{"TruncatedMp3", [](const TempDir& d) { return Truncated(d, "t.mp3", "-c:a libmp3lame"); }, 2.0, false},
        DamagedCase{"TruncatedStreamableM4a",
                    [](const TempDir& d) { return Truncated(d, "t.m4a", "-c:a aac -movflags +faststart"); }, 2.0, true},
        DamagedCase{"TruncatedOgg", [](const TempDir& d) { return Truncated(d, "t.ogg", "-c:a libvorbis"); }, 2.0, false},
        DamagedCase{"TruncatedOpus", [](const TempDir& d) { return Truncated(d, "t.opus", "-c:a libopus"); }, 1.9, false},
        DamagedCase{"CorruptFlac", [](const TempDir& d) { return Corrupted(d, "c.flac", ""); }, 0.5, true},
        DamagedCase{"CorruptMp3", [](const TempDir& d) { return Corrupted(d, "c.mp3", "-c:a libmp3lame"); }, 0.5, false},
        DamagedCase{"CorruptOgg", [](const TempDir& d) { return Corrupted(d, "c.ogg", "-c:a libvorbis"); }, 0.5, false},
        DamagedCase{"CorruptM4a", [](const TempDir& d) { return Corrupted(d, "c.m4a", "-c:a aac"); }, 0.5, true},
        DamagedCase{"FlippedBitOgg", [](const TempDir& d) { return FlippedBit(d, "f.ogg", "-c:a libvorbis"); }, 2.5, false},
        DamagedCase{"FlippedBitFlac", [](const TempDir& d) { return FlippedBit(d, "f.flac", ""); }, 3.7, false},
        DamagedCase{"StreamedWav", [](const TempDir& d) { return StreamedWav(d); }, 3.99, false},
        DamagedCase{"Rf64Wav", [](const TempDir& d) { return EncodedTrack(d, "r.wav", "-rf64 always"); }, 3.99, false},
        DamagedCase{"OggWithTagAppended",
                    [](const TempDir& d) { return WithTagAppended(d, "a.ogg", "-c:a libvorbis"); }, 3.99, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Surround files play in stereo; holding all their channels would take memory for nothing.
TEST(Decoder, MixesMoreThanTwoChannelsDownToStereo) {
    TempDir dir;
    // The option -ac 6 makes FFmpeg turn the stereo source into six channels before it encodes.
    std::string path = EncodedTrack(dir, "six.flac", "-ac 6");
    auto decoded = DecodeFile(path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->channels, 2);
    // A frame holds one sample for each channel, so mixing down leaves the count at 176400.
    EXPECT_EQ(decoded->frames, 4u * 44100u);
}

TEST(Decoder, SaysWhyTheLastFileGaveNothing) {
    TempDir dir;
    Engine::Log::SetEcho(false);
    // LastDecodeFailure is read after this call with no other decode in between, and must give the
    // bare reason without the path.
    EXPECT_FALSE(DecodeFile(dir.File("missing.ogg")).has_value());
    Engine::Log::SetEcho(true);
    EXPECT_EQ(Engine::Audio::LastDecodeFailure(), "the file does not exist");
}

} // namespace
