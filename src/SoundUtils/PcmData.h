#pragma once
#include <cstdint>
#include <span>

namespace SoundUtils {

// A view of a sound's decoded samples: signed 16-bit, interleaved by channel.
struct PcmData {
    std::span<const std::int16_t> samples;
    int sampleRate = 0;
    int channels = 0;

    // Whole sample frames.
    std::uint32_t Frames() const {
        return channels > 0 ? static_cast<std::uint32_t>(samples.size() / static_cast<std::size_t>(channels)) : 0;
    }
    // Length in whole milliseconds, truncated.
    std::uint32_t LengthMs() const {
        return sampleRate > 0 ? static_cast<std::uint32_t>(std::uint64_t{Frames()} * 1000 / static_cast<std::uint64_t>(sampleRate))
                              : 0;
    }
};

} // namespace SoundUtils
