/*
 * Checks which tracks of a catalogue a RadioSource picks: all of them, the favourites or those
 * under a folder. One table of cases compares titles in catalogue order, and separate tests cover
 * symbolic links, the list of folders and the message for an empty source. Only the link test
 * needs real directories; the other paths are just text.
 */
#include "Logic/RadioSource.h"

#include "Support/TempHome.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Logic::RadioSource;
using Kind = RadioSource::Kind;
using SoundUtils::AudioTrackInfo;

// The folder one-more begins with the name of its sibling one, so a plain text prefix test would
// wrongly pick track D for that folder.
const std::vector<AudioTrackInfo> kCatalogue = {
    {"/music/albums/one/a.mp3", "A", "", "1"}, {"/music/albums/one/b.mp3", "B", "", "1"},
    {"/music/albums/two/c.mp3", "C", "", "1"}, {"/music/albums/one-more/d.mp3", "D", "", "1"},
    {"/other/e.ogg", "E", "", "1"},
};

// Reduces tracks to their titles in the given order, so a wrong order fails the comparison as well
// as a wrong choice.
std::vector<std::string> Titles(const std::vector<AudioTrackInfo>& tracks) {
    std::vector<std::string> titles;
    for (const auto& t : tracks) titles.push_back(t.title);
    return titles;
}

struct SourceCase {
    const char* name;
    RadioSource source;
    std::vector<std::string> titles;
};

class RadioSourceTracks : public ::testing::TestWithParam<SourceCase> {};

TEST_P(RadioSourceTracks, PlaysTheTracksOfItsSourceInCatalogueOrder) {
    // Favourites are keyed by track path, and the value is left empty here. The same set goes to
    // each case, including the sources that do not depend on it.
    Korvane::PlayerInfo::PlayerData::Dict_string favourites;
    favourites.Add("/music/albums/two/c.mp3", "");
    favourites.Add("/other/e.ogg", "");
    favourites.Add("/gone/away.mp3", ""); // a favourite no longer in the list plays nothing
    EXPECT_EQ(Titles(GetParam().source.Tracks(kCatalogue, favourites)), GetParam().titles);
}

// The last folder cases name one directory in different spellings: a trailing slash or a detour
// through two/.. must pick the same A and B. An unknown folder gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Sources, RadioSourceTracks,
    ::testing::Values(SourceCase{"All", {Kind::All, {}}, {"A", "B", "C", "D", "E"}},
                      SourceCase{"Favourites", {Kind::Favourites, {}}, {"C", "E"}},
                      // A folder holds its sub-folders, but not a sibling whose name it begins.
                      SourceCase{"FolderWithSubFolders", {Kind::Folder, "/music/albums"}, {"A", "B", "C", "D"}},
                      SourceCase{"FolderNotItsNamesake", {Kind::Folder, "/music/albums/one"}, {"A", "B"}},
                      SourceCase{"FolderWithTrailingSlash", {Kind::Folder, "/music/albums/one/"}, {"A", "B"}},
                      SourceCase{"FolderSpelledRoundabout", {Kind::Folder, "/music/albums/two/../one"}, {"A", "B"}},
                      SourceCase{"FolderWithNothing", {Kind::Folder, "/nowhere"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder named through a link holds the tracks the list names by the real folder, and the other
// way round.
TEST(RadioSource, AFolderThroughALinkHoldsItsTracksUnderEitherName) {
    TestSupport::TempHome home;
    const auto real = home.path() / "real";
    std::filesystem::create_directories(real);
    // Both directories must exist on disk for the link to be resolved. The track files themselves
    // are never created, so matching cannot depend on them.
    std::filesystem::create_directory_symlink(real, home.path() / "link");
    // A is listed by the real folder, B through the link, and C lies outside both.
    const std::vector<AudioTrackInfo> catalogue = {{(real / "a.mp3").string(), "A", "", "1"},
                                                   {(home.path() / "link" / "b.mp3").string(), "B", "", "1"},
                                                   {(home.path() / "elsewhere" / "c.mp3").string(), "C", "", "1"}};
    const Korvane::PlayerInfo::PlayerData::Dict_string none;
    // Asked through the link, the source has to find A, whose path does not contain the link's
    // name.
    EXPECT_EQ(Titles(RadioSource{Kind::Folder, home.path() / "link"}.Tracks(catalogue, none)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Titles(RadioSource{Kind::Folder, real}.Tracks(catalogue, none)), (std::vector<std::string>{"A"}));
}

// Three folders under albums and one elsewhere come from five tracks, because A and B share
// theirs. The parent /music/albums holds no track directly and so is not listed.
TEST(RadioSource, FoldersAreTheTrackFoldersEachOnceSorted) {
    const auto folders = RadioSource::Folders(kCatalogue);
    const std::vector<std::filesystem::path> expected = {"/music/albums/one", "/music/albums/one-more", "/music/albums/two", "/other"};
    EXPECT_EQ(folders, expected);
}

// The favourites text must name the favourites, and the folder text must contain the chosen path.
TEST(RadioSource, NothingToPlaySaysWhichSourceIsEmpty) {
    const RadioSource favourites{Kind::Favourites, {}}, folder{Kind::Folder, "/music/jazz"};
    EXPECT_NE(Engine::Localization::Text(favourites.NothingToPlay()).find("favourites"), std::string::npos);
    EXPECT_NE(Engine::Localization::Text(folder.NothingToPlay()).find("/music/jazz"), std::string::npos);
}

} // namespace
