#pragma once
#include "Engine/Services/Localization.h"
#include "PlayerInfo/PlayerData.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Korvane::Logic {

// What the radio plays: the whole track list, the favourites, or one folder with its sub-folders.
struct RadioSource {
    enum class Kind { All, Favourites, Folder };
    Kind kind = Kind::All;
    std::filesystem::path folder; // for Kind::Folder

    // The tracks of `catalogue` this source plays, in catalogue order.
    std::vector<SoundUtils::AudioTrackInfo> Tracks(std::span<const SoundUtils::AudioTrackInfo> catalogue,
                                                   const PlayerInfo::PlayerData::Dict_string& favTracks) const;
    // What the player reads when the source has nothing to play.
    Engine::Phrase NothingToPlay() const;

    // The folders that hold tracks of the catalogue, each once, sorted.
    static std::vector<std::filesystem::path> Folders(std::span<const SoundUtils::AudioTrackInfo> catalogue);
};

} // namespace Korvane::Logic
