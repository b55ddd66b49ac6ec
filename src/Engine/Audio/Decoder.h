#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Audio {

// A whole track in memory: interleaved signed 16-bit samples at the file's own rate.
struct DecodedAudio {
    int sampleRate = 0;
    int channels = 0;
    std::uint32_t frames = 0;
    std::vector<std::int16_t> samples;
};

// Longest track accepted; longer ones are refused before they exhaust memory.
inline constexpr double kMaxDecodedSeconds = 2.0 * 60.0 * 60.0;

// Decodes a local audio file completely, mixed down to at most two channels. The frame count is
// sample-exact: encoder priming and padding are dropped. Damage is logged and the audio that
// decodes is kept; only a file with nothing playable gives nothing, with one error line in the log
// saying why.
std::optional<DecodedAudio> DecodeFile(const std::string& path);

// Receives a decoded track a block at a time, in order.
class SampleSink {
public:
    virtual ~SampleSink() = default;
    // Once, before the first block: the rate and channel count of every block, and the length in
    // frames the decode is expected to give (0 when the file states none or only guesses it).
    virtual void Begin(int sampleRate, int channels, std::uint64_t expectedFrames) = 0;
    // Interleaved signed 16-bit frames.
    virtual void Append(std::span<const std::int16_t> samples) = 0;
};

// The shape of what a whole decode of a file gives.
struct DecodedLength {
    int sampleRate = 0;
    int channels = 0;
    std::uint32_t frames = 0;
};

// The rate, channels and exact frame count DecodeFile would give, found without holding the samples:
// from the container's stated length checked against the file's last seconds, or where that cannot
// tell, by decoding the whole file once. Empty as DecodeFile is, with one error line.
std::optional<DecodedLength> MeasureFile(const std::string& path);

// Decodes like DecodeFile but hands the samples to `sink` as they come and keeps none of them.
// `frames` is the track's sample-exact length: the blocks may run past it by the encoder's padding,
// which is only recognised at the end. With `countFirst`, a file whose stated length may be off
// (none stated, or an encoder delay that usually comes with padding, as in MP3) has its packets'
// samples counted first, in a quick pass that reads the file without decoding it, so that the
// expected length given to Begin is the one the decode will give.
std::optional<DecodedLength> DecodeFileInto(const std::string& path, SampleSink& sink, bool countFirst = false);

// The media library's versions: another version may decode the same file to other samples.
std::string DecoderVersion();

// Why the last DecodeFile or MeasureFile on this thread gave nothing, in words for the player ("the file does not
// exist", "it has no audio stream", ...).
const std::string& LastDecodeFailure();

} // namespace Engine::Audio
