#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Synth {

// Interleaved signed 16-bit audio, as a decoder would hand it over.
struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::uint32_t Frames() const { return static_cast<std::uint32_t>(samples.size() / static_cast<std::size_t>(channels)); }
};

// A canonical 16-bit PCM WAV file with optional title and artist tags (a LIST/INFO chunk, which
// FFmpeg carries over when it encodes the file). Returns false when the file cannot be written.
bool WriteWav(const Pcm& pcm, const std::string& path, const std::string& title = {}, const std::string& artist = {});

} // namespace Synth
