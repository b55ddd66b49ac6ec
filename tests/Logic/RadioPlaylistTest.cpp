/*
 * Draws tracks from RadioPlaylist and checks the order it deals them in. Rounds must be complete,
 * free of direct repeats and shuffled, and dropped tracks must stay away for good. Each list is
 * made of numbered paths and each playlist gets a fixed seed, so a failure can be repeated
 * exactly.
 */
#include "Logic/RadioPlaylist.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Korvane::Logic::RadioPlaylist;
using SoundUtils::AudioTrackInfo;

// The number makes each path unique, which the tests rely on to tell tracks apart. A count of zero
// gives an empty list.
std::vector<AudioTrackInfo> Tracks(int count) {
    std::vector<AudioTrackInfo> tracks;
    for (int i = 0; i < count; ++i) tracks.push_back({"/music/" + std::to_string(i) + ".ogg", "Track " + std::to_string(i), "", "1000"});
    return tracks;
}

struct RoundCase {
    const char* name;
    int tracks;
    std::uint32_t seed;
};

class RadioRounds : public ::testing::TestWithParam<RoundCase> {};

// Every round plays each track exactly once before any plays again, and a round never opens with the
// track the one before ended on.
TEST_P(RadioRounds, EveryTrackOncePerRoundAndNeverTwiceInARow) {
    const RoundCase c = GetParam();
    RadioPlaylist playlist(Tracks(c.tracks), c.seed);
    // Empty at first, so the opening track cannot match it. It is kept across rounds, which is how
    // a repeat at the seam between two rounds is caught.
    std::string last;
    std::vector<std::vector<std::string>> rounds;
    for (int round = 0; round < 6; ++round) {
        std::vector<std::string> played;
        for (int i = 0; i < c.tracks; ++i) {
            auto next = playlist.Next();
            ASSERT_TRUE(next);
            // A list of one track has no choice but to repeat it.
            if (c.tracks > 1) {
                EXPECT_NE(next->path, last) << "round " << round << ", track " << i;
            }
            last = next->path;
            played.push_back(next->path);
        }
        // As many draws as tracks with no duplicate in the set means that none was left out.
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), static_cast<std::size_t>(c.tracks))
            << "round " << round;
        rounds.push_back(played);
    }
    // Short lists are exempt because they may repeat an order by chance: three tracks have only 6
    // orders, five have 120.
    if (c.tracks >= 5) {
        EXPECT_NE(rounds[0], rounds[1]) << "each round has an order of its own";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RadioRounds,
                         ::testing::Values(RoundCase{"One", 1, 1}, RoundCase{"Two", 2, 7}, RoundCase{"Three", 3, 42},
                                           RoundCase{"Five", 5, 3}, RoundCase{"Seventeen", 17, 99}, RoundCase{"SeventeenOtherSeed", 17, 12345}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadioPlaylist, TheOrderIsShuffledNotTheListOrder) {
    int inListOrder = 0;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        RadioPlaylist playlist(Tracks(8), seed);
        std::vector<std::string> played;
        for (int i = 0; i < 8; ++i) played.push_back(playlist.Next()->path);
        std::vector<std::string> sorted = played;
        // Sorting the paths restores the list order only while the numbers have one digit; with
        // eleven tracks, 10 would sort before 2.
        std::sort(sorted.begin(), sorted.end());
        inListOrder += played == sorted;
    }
    // Eight tracks have 40320 orders, so one match in twenty seeds is tolerated as chance, but
    // more are not.
    EXPECT_LE(inListOrder, 1);
}

TEST(RadioPlaylist, ADroppedTrackNeverComesAgainAndNothingIsLeftOnceAllAreDropped) {
    RadioPlaylist playlist(Tracks(4), 5);
    const std::string dropped = playlist.Next()->path;
    playlist.Drop(dropped);
    // The opening track must be a different one under this seed, or both drops would name the same
    // track and three would remain.
    const std::string alsoDropped = "/music/3.ogg";
    playlist.Drop(alsoDropped); // maybe still waiting in this round
    EXPECT_EQ(playlist.Size(), 2u);
    std::map<std::string, int> counts;
    // Twenty draws from two tracks are ten full rounds, so each must come up exactly ten times.
    for (int i = 0; i < 20; ++i) ++counts[playlist.Next()->path];
    EXPECT_EQ(counts.count(dropped), 0u);
    EXPECT_EQ(counts.count(alsoDropped), 0u);
    EXPECT_EQ(counts.size(), 2u);
    for (const auto& [path, n] : counts) EXPECT_EQ(n, 10) << path;

    // The map's keys are just the two survivors, so this empties the playlist.
    for (const auto& [path, n] : counts) playlist.Drop(path);
    EXPECT_TRUE(playlist.Empty());
    EXPECT_FALSE(playlist.Next());
}

TEST(RadioPlaylist, AnEmptyListHasNothingToPlay) {
    RadioPlaylist playlist({}, 1);
    EXPECT_TRUE(playlist.Empty());
    EXPECT_FALSE(playlist.Next());
}

} // namespace
