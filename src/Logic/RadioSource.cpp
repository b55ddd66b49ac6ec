#include "Logic/RadioSource.h"

#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <set>

namespace Korvane::Logic {
namespace {

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
    return (error ? std::filesystem::absolute(path, error) : absolute).lexically_normal();
}

} // namespace

bool RadioSource::IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::filesystem::path dir = Absolute(folder);
    if (!dir.has_filename()) dir = dir.parent_path(); // given with a trailing slash
    const std::filesystem::path f = Absolute(file);
    const auto [d, unused] = std::mismatch(dir.begin(), dir.end(), f.begin(), f.end());
    return d == dir.end();
}

std::vector<SoundUtils::AudioTrackInfo> RadioSource::Tracks(std::span<const SoundUtils::AudioTrackInfo> catalogue,
                                                            const PlayerInfo::PlayerData::Dict_string& favTracks) const {
    std::vector<SoundUtils::AudioTrackInfo> tracks;
    for (const auto& track : catalogue) {
        const bool wanted = kind == Kind::All || (kind == Kind::Favourites && favTracks.ContainsKey(track.path)) ||
                            (kind == Kind::Folder && IsInside(track.path, folder));
        if (wanted) tracks.push_back(track);
    }
    return tracks;
}

std::string RadioSource::NothingToPlay() const {
    switch (kind) {
    case Kind::All: return "The radio has no tracks to play: no music was found.";
    case Kind::Favourites: return "The radio has no favourites to play: mark some tracks with the star first.";
    case Kind::Folder: return "The radio has no tracks to play in " + Engine::ValidUtf8(folder.string()) + ".";
    }
    return {};
}

std::vector<std::filesystem::path> RadioSource::Folders(std::span<const SoundUtils::AudioTrackInfo> catalogue) {
    std::set<std::filesystem::path> folders;
    for (const auto& track : catalogue) folders.insert(std::filesystem::path(track.path).parent_path());
    return {folders.begin(), folders.end()};
}

} // namespace Korvane::Logic
