#pragma once
#include "PlayerInfo/PlayerData.h"
#include "SoundUtils/AudioTrackInfo.h"
#include "SoundUtils/TrackSearch.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::UI {

// What the track screen shows of the catalogue, shared with the `tracks` command so both list alike.
struct TrackLists {
    // The favourites (keys of the player's favTracks), in catalogue order.
    static std::vector<SoundUtils::AudioTrackInfo> Favourites(std::span<const SoundUtils::AudioTrackInfo> tracks,
                                                              const PlayerInfo::PlayerData::Dict_string& favTracks);
    // The tracks whose title or artist contains `text` (SoundUtils::TrackSearch), in catalogue order;
    // `keys` belong to `tracks` entry by entry.
    static std::vector<SoundUtils::AudioTrackInfo> Search(std::span<const SoundUtils::AudioTrackInfo> tracks,
                                                          std::span<const SoundUtils::TrackSearch::Keys> keys,
                                                          std::string_view text);
    // A duration in milliseconds as the list shows it: 3:05, 59:59, 1:02:05. Nothing for text that is
    // not a whole number of milliseconds in 32 bits, or a negative one.
    static std::string TimeText(std::string_view time_ms);
};

} // namespace Korvane::UI
