#pragma once
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// The desktop side of the audio-finder helper: the music on this machine and the app's data folder.
class AudioFinder {
public:
    // Groups of four strings per audio file: full path, title, artist, duration in ms as decimal
    // text. Scans the music folders recursively, the bundled demo tracks included.
    static std::vector<std::string> parseAllAudio();
    // The same answer for the given folders, in parts as the scan reads the files (on the calling
    // thread); `onPart` answering false stops the scan.
    using PartHandler = std::function<bool(std::vector<std::string> part)>;
    static void ParseAudio(std::span<const std::filesystem::path> folders, const PartHandler& onPart);
    // The application's internal data folder, without a trailing separator; created if missing and
    // possible (a read-only home still gets its path).
    static std::string getInternalDataPath();

    // Folders added to the scan for this run only (the command line's --music-dir).
    static void AddMusicFolders(std::span<const std::filesystem::path> folders);
    // Folders kept in the preference store under this key, one per line; scanned on every run.
    static constexpr const char* prefs_musicFolders = "MusicFolders";
    static std::vector<std::filesystem::path> SavedMusicFolders();
    static void SetSavedMusicFolders(std::span<const std::filesystem::path> folders);
    // Every folder the scan looks at, in order: the user's music folders, this run's folders,
    // the ones kept in the settings, the bundled demo tracks.
    static std::vector<std::filesystem::path> MusicFolders();
};

} // namespace Engine
