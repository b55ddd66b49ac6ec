/*
 * Gathers the folders to search for music and flattens what AudioScan finds into lists of strings.
 * The folders come from DataFolders, from a process-wide list that lasts for this run, and from a
 * newline-separated preference. parseAllAudio hands the joined list to ParseAudio and collects its
 * parts into one answer, while other callers can pass their own folders and stop early.
 */
#include "Engine/Platform/AudioFinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioScan.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/PlayerPrefs.h"

#include <sstream>

namespace Engine {
namespace {

std::vector<std::filesystem::path>& RunFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

} // namespace

void AudioFinder::AddMusicFolders(std::span<const std::filesystem::path> folders) {
    RunFolders().insert(RunFolders().end(), folders.begin(), folders.end());
}

std::vector<std::filesystem::path> AudioFinder::SavedMusicFolders() {
    std::vector<std::filesystem::path> folders;
    std::istringstream lines(PlayerPrefs::GetString(prefs_musicFolders));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) folders.emplace_back(line);
    return folders;
}

// Replaces the stored list rather than adding to it, so an empty span clears it.
void AudioFinder::SetSavedMusicFolders(std::span<const std::filesystem::path> folders) {
    std::string text;
    for (const auto& folder : folders) text += folder.string() + "\n";
    PlayerPrefs::SetString(prefs_musicFolders, text);
    PlayerPrefs::Save();
}

// Folders named by more than one source stay in the list, since the scan itself walks each folder
// once.
std::vector<std::filesystem::path> AudioFinder::MusicFolders() {
    auto folders = DataFolders::Music();
    folders.insert(folders.end(), RunFolders().begin(), RunFolders().end());
    auto saved = SavedMusicFolders();
    folders.insert(folders.end(), saved.begin(), saved.end());
    folders.push_back(DataFolders::Assets() / "music");
    return folders;
}

void AudioFinder::ParseAudio(std::span<const std::filesystem::path> folders, const PartHandler& onPart) {
    auto scan = AudioScan::Scan(folders, [&](std::span<const AudioScan::Track> batch) {
        std::vector<std::string> part;
        // Four strings per track, so a full batch of 64 reserves room for 256.
        part.reserve(batch.size() * 4);
        for (const auto& track : batch) {
            part.push_back(track.path.string());
            part.push_back(track.tags.title);
            part.push_back(track.tags.artist);
            part.push_back(std::to_string(track.tags.durationMs));
        }
        // The handler's answer goes back to Scan, where false ends the scan after this batch; the
        // summary below is logged either way.
        return onPart(std::move(part));
    });
    Log::Info("Music scan: " + std::to_string(scan.tracks.size()) + " tracks in " + std::to_string(folders.size()) +
              " folders; skipped " + std::to_string(scan.skippedFiles) + " files that are not audio or cannot be read, " +
              std::to_string(scan.unreadableFolders) + " folders that cannot be opened");
}

std::vector<std::string> AudioFinder::parseAllAudio() {
    std::vector<std::string> answer;
    ParseAudio(MusicFolders(), [&](std::vector<std::string> part) {
        answer.insert(answer.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
        return true;
    });
    return answer;
}

std::string AudioFinder::getInternalDataPath() {
    auto folder = DataFolders::Data();
    // A read-only home still has a save path to name; writing there fails and says so.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Trailing slashes go but one character always stays: "/data//" becomes "/data", and "/" is
    // kept.
    auto text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

} // namespace Engine
