#pragma once
#include <string>

namespace SoundUtils {

// A track on the device. `path` is its identity (favourites are keyed by it).
struct AudioTrackInfo {
    std::string path;
    std::string title;
    std::string artist;
    std::string time_ms; // duration in milliseconds, as decimal text
    friend bool operator==(const AudioTrackInfo&, const AudioTrackInfo&) = default;

    // "Artist - Title", or the title alone for a file with no artist tag.
    std::string Caption() const { return artist.empty() ? title : artist + " - " + title; }
};

} // namespace SoundUtils
