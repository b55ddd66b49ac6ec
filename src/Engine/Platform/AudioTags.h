#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// What the track list shows of an audio file: read from its container, nothing decoded.
struct AudioTags {
    std::string title;  // the title tag, else the file name without its extension
    std::string artist; // the artist tag, else empty
    std::int64_t durationMs = 0;

    // Nothing when the file cannot be opened or holds no audio stream.
    static std::optional<AudioTags> Read(const std::filesystem::path& file);
};

} // namespace Engine
