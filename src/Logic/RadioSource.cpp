#include "Logic/RadioSource.h"

#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <set>

namespace Korvane::Logic {
namespace {

// A folder as written (made absolute) and with its links resolved: the catalogue names its files
// below the music folder as it was given, a player may name the folder either way.
struct FolderForms {
    std::filesystem::path lexical, resolved;

    explicit FolderForms(const std::filesystem::path& folder) {
        std::error_code error;
        lexical = std::filesystem::absolute(folder, error).lexically_normal();
        if (!lexical.has_filename()) lexical = lexical.parent_path(); // given with a trailing slash
        resolved = std::filesystem::weakly_canonical(lexical, error);
        if (error) resolved = lexical;
    }
    // Compares names only: no file system call per track, so a long list stays quick.
    bool Holds(const std::filesystem::path& file) const {
        const std::filesystem::path f = file.lexically_normal();
        auto below = [&f](const std::filesystem::path& dir) {
            return std::mismatch(dir.begin(), dir.end(), f.begin(), f.end()).first == dir.end();
        };
        return below(lexical) || below(resolved);
    }
};

} // namespace

std::vector<SoundUtils::AudioTrackInfo> RadioSource::Tracks(std::span<const SoundUtils::AudioTrackInfo> catalogue,
                                                            const PlayerInfo::PlayerData::Dict_string& favTracks) const {
    const FolderForms folderForms(kind == Kind::Folder ? folder : std::filesystem::path("/"));
    std::vector<SoundUtils::AudioTrackInfo> tracks;
    for (const auto& track : catalogue) {
        const bool wanted = kind == Kind::All || (kind == Kind::Favourites && favTracks.ContainsKey(track.path)) ||
                            (kind == Kind::Folder && folderForms.Holds(track.path));
        if (wanted) tracks.push_back(track);
    }
    return tracks;
}

Engine::Phrase RadioSource::NothingToPlay() const {
    switch (kind) {
    case Kind::All: return {"radio.nothing.all"};
    case Kind::Favourites: return {"radio.nothing.favourites"};
    case Kind::Folder: return {"radio.nothing.folder", {Engine::ValidUtf8(folder.string())}};
    }
    return {};
}

std::vector<std::filesystem::path> RadioSource::Folders(std::span<const SoundUtils::AudioTrackInfo> catalogue) {
    std::set<std::filesystem::path> folders;
    for (const auto& track : catalogue) folders.insert(std::filesystem::path(track.path).parent_path());
    return {folders.begin(), folders.end()};
}

} // namespace Korvane::Logic
