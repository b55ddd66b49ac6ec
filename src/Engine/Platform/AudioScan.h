#pragma once
#include "Engine/Platform/AudioTags.h"

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

// A recursive walk of music folders (or single audio files) that collects every readable audio file once. Symbolic links are
// followed, a folder reached twice (a link loop, two listed folders that overlap) is walked once, and
// folders that cannot be opened are counted and passed over.
class AudioScan {
public:
    struct Track {
        std::filesystem::path path;
        AudioTags tags;
    };
    struct Result {
        std::vector<Track> tracks;
        int skippedFiles = 0;      // not audio, or unreadable
        int unreadableFolders = 0;
    };

    // Each batch of tracks as soon as it is read, on the calling thread; answering false stops the
    // scan after that batch.
    using BatchHandler = std::function<bool(std::span<const Track> batch)>;
    static constexpr std::size_t kBatchFiles = 64;

    static Result Scan(std::span<const std::filesystem::path> folders, const BatchHandler& onBatch = {});
    // Whether the extension (any case) is one of the formats a phone or a PC holds music in.
    static bool HasAudioExtension(const std::filesystem::path& file);
};

} // namespace Engine
