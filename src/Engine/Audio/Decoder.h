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

// Decodes a local audio file completely. The frame count is sample-exact: encoder priming and
// padding are dropped. Any failure gives nothing and one error line in the log saying why.
std::optional<DecodedAudio> DecodeFile(const std::string& path);

} // namespace Engine::Audio
