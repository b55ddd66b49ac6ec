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

void AudioFinder::SetSavedMusicFolders(std::span<const std::filesystem::path> folders) {
    std::string text;
    for (const auto& folder : folders) text += folder.string() + "\n";
    PlayerPrefs::SetString(prefs_musicFolders, text);
    PlayerPrefs::Save();
}

std::vector<std::filesystem::path> AudioFinder::MusicFolders() {
    auto folders = DataFolders::Music();
    folders.insert(folders.end(), RunFolders().begin(), RunFolders().end());
    auto saved = SavedMusicFolders();
    folders.insert(folders.end(), saved.begin(), saved.end());
    folders.push_back(DataFolders::Assets() / "music");
    return folders;
}

std::vector<std::string> AudioFinder::parseAllAudio() {
    auto folders = MusicFolders();
    auto scan = AudioScan::Scan(folders);
    std::vector<std::string> answer;
    answer.reserve(scan.tracks.size() * 4);
    for (auto& track : scan.tracks) {
        answer.push_back(track.path.string());
        answer.push_back(std::move(track.tags.title));
        answer.push_back(std::move(track.tags.artist));
        answer.push_back(std::to_string(track.tags.durationMs));
    }
    Log::Info("Music scan: " + std::to_string(scan.tracks.size()) + " tracks in " + std::to_string(folders.size()) +
              " folders; skipped " + std::to_string(scan.skippedFiles) + " files that are not audio or cannot be read, " +
              std::to_string(scan.unreadableFolders) + " folders that cannot be opened");
    return answer;
}

std::string AudioFinder::getInternalDataPath() {
    auto folder = DataFolders::Data();
    // A read-only home still has a save path to name; writing there fails and says so.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    auto text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

} // namespace Engine
