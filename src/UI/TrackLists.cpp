/*
 * Filters the track catalogue and formats durations, working from the arguments alone. Both
 * filters walk the tracks once and copy the matches, which keeps the input order and leaves the
 * result independent of the spans passed in.
 */
#include "UI/TrackLists.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace Korvane::UI {

std::vector<SoundUtils::AudioTrackInfo> TrackLists::Favourites(std::span<const SoundUtils::AudioTrackInfo> tracks,
                                                               const PlayerInfo::PlayerData::Dict_string& favTracks) {
    std::vector<SoundUtils::AudioTrackInfo> favourites;
    for (const auto& track : tracks)
        if (favTracks.ContainsKey(track.path)) favourites.push_back(track);
    return favourites;
}

std::vector<SoundUtils::AudioTrackInfo> TrackLists::Search(std::span<const SoundUtils::AudioTrackInfo> tracks,
                                                           std::span<const SoundUtils::TrackSearch::Keys> keys,
                                                           std::string_view text) {
    // Keys are paired with tracks by index, so unequal counts could read past the end of the keys.
    if (keys.size() != tracks.size()) throw std::invalid_argument("search keys do not belong to the tracks");
    const SoundUtils::TrackSearch search(text);
    std::vector<SoundUtils::AudioTrackInfo> found;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (search.Matches(tracks[i], keys[i])) found.push_back(tracks[i]);
    return found;
}

std::string TrackLists::TimeText(std::string_view time_ms) {
    // Integer text as the platform's parser takes it: spaces around, an optional sign.
    while (!time_ms.empty() && std::isspace(static_cast<unsigned char>(time_ms.front()))) time_ms.remove_prefix(1);
    while (!time_ms.empty() && std::isspace(static_cast<unsigned char>(time_ms.back()))) time_ms.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is dropped first.
    if (!time_ms.empty() && time_ms.front() == '+') time_ms.remove_prefix(1);
    std::int32_t ms = 0;
    const auto [end, error] = std::from_chars(time_ms.data(), time_ms.data() + time_ms.size(), ms);
    // The end check rejects trailing text such as "185000ms"; the error check rejects non-numbers
    // and values above 2147483647.
    if (error != std::errc() || end != time_ms.data() + time_ms.size() || time_ms.empty() || ms < 0) return {};
    const std::int32_t seconds = ms / 1000;
    // Part seconds are cut off: 185999 ms gives 185 s, shown as 3:05. For 3725 s the hours are 1,
    // the minutes 62 % 60 = 2 and the rest 5.
    const int hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    // The largest input gives 596:31:23, well within the buffer.
    char text[24];
    if (hours > 0) std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, rest);
    else std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
    return text;
}

} // namespace Korvane::UI
