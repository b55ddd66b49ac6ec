#pragma once
#include "SoundUtils/AudioTrackInfo.h"
#include "SoundUtils/TrackSearch.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace SoundUtils {

// The catalogue of the music on this machine, sorted by title. The game fills it on a background
// thread so the menu never waits on the disk; the main thread adopts what the scan has sorted so far
// once per frame (Update), so TracksData only changes between frames.
class TrackFinder {
public:
    // Fills the catalogue from the audio-finder helper; on the calling thread, blocking.
    static void FindTracks();
    // Main thread; empty until a scan has delivered.
    static const std::vector<AudioTrackInfo>& TracksData();
    // The search keys of TracksData, entry by entry.
    static const std::vector<TrackSearch::Keys>& SearchKeys();
    // Changes with every change of the catalogue.
    static unsigned Version();

    // FindTracks with another source of the helper's answer (four strings per track). Any failure is
    // logged as an error and leaves an empty catalogue. A background scan is stopped first.
    static void FindTracks(const std::function<std::vector<std::string>()>& parseAllAudio);

    // Scans the music folders on a background thread, replacing the catalogue as it fills.
    static void StartFindTracks();
    // Scans one more folder (or one audio file) in the background and adds its tracks; a file
    // already listed stays once.
    static void AddFolder(const std::filesystem::path& folder);
    // Main thread, once a frame: adopts what the background scan has sorted so far; true when the
    // catalogue changed.
    static bool Update();
    // A background scan runs, or has a result not adopted yet.
    static bool Scanning();
    // Tracks the background scan holds so far (readable from any thread).
    static int ScannedCount();
    // Cancels the background scan and waits for its thread.
    static void StopScanning();

    // Culture-aware, for the given locale ("de", "sv_SE"; "" is language-neutral); equal titles keep no
    // defined order.
    static void SortByTitle(std::vector<AudioTrackInfo>& tracks, const std::string& locale);
    // The user's locale for sorting (the C/POSIX locale sorts language-neutral).
    static std::string SortLocale();

private:
    static void Adopt(std::vector<AudioTrackInfo> tracks, std::vector<TrackSearch::Keys> keys);

    static std::vector<AudioTrackInfo> _tracksData;
    static std::vector<TrackSearch::Keys> searchKeys_;
    static unsigned version_;
};

} // namespace SoundUtils
