#pragma once
#include <cstdint>
#include <optional>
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

// Why the last DecodeFile on this thread gave nothing, in words for the player ("the file does not
// exist", "it has no audio stream", ...).
const std::string& LastDecodeFailure();

} // namespace Engine::Audio
