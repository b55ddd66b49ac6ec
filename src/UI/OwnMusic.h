#pragma once
#include "SoundUtils/AudioTrackInfo.h"

#include <filesystem>
#include <optional>

namespace Korvane::UI {

// The player's own files and folders as a track source (the file browser, files dropped on the window).
struct OwnMusic {
    // The track of an audio file, with its tags; nothing when it is not audio that can be read.
    static std::optional<SoundUtils::AudioTrackInfo> TrackOfFile(const std::filesystem::path& file);
    // Adds a folder's tracks (or one file) to the catalogue in the background; `keep` also lists the
    // folder in the music folders preference, so every later run finds it. Returns whether it is a
    // folder or audio file that can be added.
    static bool Add(const std::filesystem::path& path, bool keep);
    // Whether the folder is kept for every run already.
    static bool IsKept(const std::filesystem::path& folder);
};

} // namespace Korvane::UI
