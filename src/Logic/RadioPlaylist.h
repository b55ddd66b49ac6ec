#pragma once
#include "SoundUtils/AudioTrackInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Korvane::Logic {

// The radio's order: every track once per round in a shuffled order, then a new shuffled round. A
// new round never opens with the track the last one ended on, so no track plays twice in a row.
class RadioPlaylist {
public:
    RadioPlaylist(std::vector<SoundUtils::AudioTrackInfo> tracks, std::uint32_t seed);

    // The next track; nothing once every track has been dropped.
    std::optional<SoundUtils::AudioTrackInfo> Next();
    // A track that cannot be played: it never comes again.
    void Drop(const std::string& path);
    std::size_t Size() const { return tracks_.size(); }
    bool Empty() const { return tracks_.empty(); }

private:
    void NewRound();

    std::vector<SoundUtils::AudioTrackInfo> tracks_;
    std::vector<SoundUtils::AudioTrackInfo> round_; // what is left of this round, the next one last
    std::string last_;                              // the path played last
    std::mt19937 rng_;
};

// A radio as the menu or the command line starts it: its order and, from the command line, how many
// tracks it races before it stops.
struct RadioPlan {
    RadioPlaylist playlist;
    std::optional<int> trackCount;

    // A plan over `tracks` in a new random order each time.
    static std::shared_ptr<RadioPlan> Shuffled(std::vector<SoundUtils::AudioTrackInfo> tracks,
                                               std::optional<int> trackCount = std::nullopt);
};

} // namespace Korvane::Logic
