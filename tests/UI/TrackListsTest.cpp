/*
 * Checks the plain functions behind the track lists without any menu or world: turning a duration
 * in milliseconds into text, searching, and picking favourites. The durations run as a table of
 * named cases. The list test uses one small catalogue for both searches and favourites, so the
 * order of the results can be compared with it.
 */
#include "UI/TrackLists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Korvane::UI::TrackLists;
using SoundUtils::AudioTrackInfo;

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct TimeCase {
    const char* name;
    const char* time_ms;
    const char* shown;
};

class TrackTimeText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TrackTimeText, ShowsMinutesSecondsAndHours) { EXPECT_EQ(TrackLists::TimeText(GetParam().time_ms), GetParam().shown); }

// Part seconds are dropped and hours appear only from 3600 seconds on: 3725000 ms is 3725 s, or 1
// h, 2 min and 5 s. The largest 32-bit value, 2147483 whole seconds, gives 596 h, 31 min and 23 s;
// one millisecond more gives no text, like other input that is not accepted.
INSTANTIATE_TEST_SUITE_P(Durations, TrackTimeText,
                         ::testing::Values(TimeCase{"ThreeMinutesFive", "185000", "3:05"},
                                           TimeCase{"UnderASecond", "999", "0:00"},
                                           TimeCase{"FiftyNineFiftyNine", "3599000", "59:59"},
                                           TimeCase{"OneHour", "3600000", "1:00:00"},
                                           TimeCase{"HourTwoFive", "3725000", "1:02:05"},
                                           TimeCase{"SpacesAndPlus", " +185000 ", "3:05"},
                                           TimeCase{"Int32Max", "2147483647", "596:31:23"},
                                           TimeCase{"BeyondInt32", "2147483648", ""},
                                           TimeCase{"Negative", "-5000", ""},
                                           TimeCase{"Fraction", "1000.5", ""},
                                           TimeCase{"Words", "unknown", ""},
                                           TimeCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrackLists, FavouritesAndSearchKeepCatalogueOrder) {
    const std::vector<AudioTrackInfo> tracks{{"/m/a", "Alpha", "Zed", "1"},
                                             {"/m/b", "Beyoncé", "", "1"},
                                             {"/m/c", "Gamma", "Beyonce Tribute", "1"}};
    std::vector<SoundUtils::TrackSearch::Keys> keys;
    for (const auto& t : tracks) keys.push_back(SoundUtils::TrackSearch::KeysOf(t));
    // Case and accents do not count: the second track matches by its title, the third by its
    // artist.
    const auto found = TrackLists::Search(tracks, keys, "BEYONCE");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, "/m/b");
    EXPECT_EQ(found[1].path, "/m/c");

    Korvane::PlayerInfo::PlayerData::Dict_string favs;
    // Added in the opposite order to the catalogue, so the result shows whose order wins.
    favs.Add("/m/c", "");
    favs.Add("/m/a", "");
    favs.Add("/m/gone", ""); // a moved file keeps its key but lists nothing
    const auto favourites = TrackLists::Favourites(tracks, favs);
    ASSERT_EQ(favourites.size(), 2u);
    EXPECT_EQ(favourites[0].path, "/m/a");
    EXPECT_EQ(favourites[1].path, "/m/c");

    // Keys run parallel to the tracks, one for each; two keys for three tracks must be refused.
    EXPECT_THROW(TrackLists::Search(tracks, std::span(keys).first(2), "a"), std::invalid_argument);
}

} // namespace
