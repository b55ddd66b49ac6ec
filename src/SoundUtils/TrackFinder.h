#pragma once
#include "SoundUtils/AudioTrackInfo.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace SoundUtils {

// The catalogue of the music on this machine: scanned once per run, sorted by title.
class TrackFinder {
public:
    // Fills the catalogue from the audio-finder helper; on the calling (main) thread, blocking.
    static void FindTracks();
    // Empty until FindTracks has run; never changed afterwards.
    static const std::vector<AudioTrackInfo>& TracksData();

    // FindTracks with another source of the helper's answer (four strings per track). Any failure is
    // logged as an error and leaves an empty catalogue.
    static void FindTracks(const std::function<std::vector<std::string>()>& parseAllAudio);
    // Culture-aware, for the given locale ("de", "sv_SE"; "" is language-neutral); equal titles keep no
    // defined order.
    static void SortByTitle(std::vector<AudioTrackInfo>& tracks, const std::string& locale);
    // The user's locale for sorting (the C/POSIX locale sorts language-neutral).
    static std::string SortLocale();

private:
    static std::vector<AudioTrackInfo> _tracksData;
};

} // namespace SoundUtils
