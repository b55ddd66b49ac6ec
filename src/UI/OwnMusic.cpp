/*
 * Turns paths from the player into tracks and catalogue folders. Each path is made absolute and
 * normal before it is stored or compared, so two spellings of one folder, such as "Music/./Rock"
 * and "Music/Rock", match. Adding always feeds the track finder; the saved list changes only for a
 * folder that is to be kept and is not in it yet.
 */
#include "UI/OwnMusic.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioFinder.h"
#include "Engine/Platform/AudioScan.h"
#include "Engine/Platform/AudioTags.h"
#include "SoundUtils/TrackFinder.h"

#include <algorithm>

namespace Korvane::UI {
namespace {

// Works on the text of the path alone, so symbolic links stay as they are. When no absolute form
// can be made, the path as given is tidied instead.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

} // namespace

std::optional<SoundUtils::AudioTrackInfo> OwnMusic::TrackOfFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form answers false for a missing or unreadable path instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    auto tags = Engine::AudioTags::Read(file);
    if (!tags) return std::nullopt;
    return SoundUtils::AudioTrackInfo{Normal(file).string(), tags->title, tags->artist, std::to_string(tags->durationMs)};
}

bool OwnMusic::IsKept(const std::filesystem::path& folder) {
    const auto saved = Engine::AudioFinder::SavedMusicFolders();
    const auto wanted = Normal(folder);
    // Saved entries are normalised too, as the list may hold them in another spelling.
    return std::any_of(saved.begin(), saved.end(), [&](const auto& f) { return Normal(f) == wanted; });
}

bool OwnMusic::Add(const std::filesystem::path& path, bool keep) {
    std::error_code error;
    const bool folder = std::filesystem::is_directory(path, error);
    if (!folder && !(std::filesystem::is_regular_file(path, error) && Engine::AudioScan::HasAudioExtension(path))) {
        Engine::Log::Warning("Not a folder or an audio file: " + path.string());
        return false;
    }
    const auto normal = Normal(path);
    SoundUtils::TrackFinder::AddFolder(normal);
    // The preference lists one folder a line.
    if (keep && folder && normal.string().find('\n') != std::string::npos) {
        // The folder has still joined the catalogue for this run, so the result stays true.
        Engine::Log::Warning("A folder whose name holds a line break cannot be kept: " + normal.string());
    } else if (keep && folder && !IsKept(normal)) {
        auto saved = Engine::AudioFinder::SavedMusicFolders();
        saved.push_back(normal);
        Engine::AudioFinder::SetSavedMusicFolders(saved);
        Engine::Log::Info("Music folder kept for every run: " + normal.string());
    }
    return true;
}

} // namespace Korvane::UI
