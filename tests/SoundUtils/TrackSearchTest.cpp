/*
 * Checks which search texts find a track by title or artist once case and accents are folded away.
 * A table of cases runs through Finds, which builds a track, derives its keys and asks a
 * TrackSearch for a match. The last test looks at the folded keys themselves.
 */
#include "SoundUtils/TrackSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SoundUtils::AudioTrackInfo;
using SoundUtils::TrackSearch;

// Matches gets both the track and its keys. The folded keys serve ordinary searches, but a text
// that is only an accent folds to nothing, and an empty text would be found in every title; such a
// search has to look at the original strings.
bool Finds(const std::string& text, const std::string& title, const std::string& artist = "") {
    const AudioTrackInfo track{"/m/x.mp3", title, artist, "1000"};
    return TrackSearch(text).Matches(track, TrackSearch::KeysOf(track));
}

struct SearchCase {
    const char* name;
    const char* text;
    const char* title;
    const char* artist;
    bool found;
};

// Each row is a test of its own. Ä folds to "a" and not to "ae", so "ae" must not find it. The row
// with the invalid byte 0xFF expects a match as well as no crash.
class TrackSearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(TrackSearchCases, MatchesTitleOrArtist) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(Finds(c.text, c.title, c.artist), c.found) << c.text << " in " << c.title << " / " << c.artist;
}

// Every match of a plain case-insensitive comparison is still one; accents and scripts' cases add more.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackSearchCases,
    ::testing::Values(SearchCase{"AsciiCase", "NEON", "Neon Drift", "", true},
                      SearchCase{"ArtistOnly", "band", "Song", "The Band", true},
                      SearchCase{"Infix", "on dr", "Neon Drift", "", true},
                      SearchCase{"NoMatch", "xyz", "Neon Drift", "Band", false},
                      SearchCase{"LatinAccentInTitle", "beyonce", "Halo (Beyoncé)", "", true},
                      SearchCase{"AccentInSearch", "BEYONCÉ", "beyonce live", "", true},
                      SearchCase{"DecomposedTitle", "beyoncé", "Beyonce\u0301", "", true},
                      SearchCase{"Cyrillic", "МУЗЫКА", "музыка ночи", "", true},
                      SearchCase{"CyrillicYo", "ежик", "Ёжик в тумане", "", true},
                      SearchCase{"Greek", "ΣΟΦΙΑ", "σοφια", "", true},
                      SearchCase{"GreekFinalSigma", "ς", "ΟΔΟΣ", "", true},
                      SearchCase{"SharpS", "STRASSE", "Straße", "", true},
                      SearchCase{"DotlessI", "I", "ılık", "", true},
                      SearchCase{"LongS", "s", "ſong", "", true},
                      SearchCase{"KelvinSign", "k", "\u212A", "", true},
                      SearchCase{"UmlautIsAnAccent", "o", "Ömer", "", true},
                      SearchCase{"DiaeresisDoesNotMatchOtherLetter", "ae", "Ä", "", false},
                      SearchCase{"Japanese", "ミュージック", "ザ・ミュージック", "", true},
                      SearchCase{"HangulWholeSyllables", "각", "가", "", false},
                      SearchCase{"AccentAloneComparedByCase", "\u0301", "Beyonce\u0301", "", true},
                      SearchCase{"AccentAloneNeedsTheAccent", "\u0301", "Beyonce", "", false},
                      SearchCase{"BrokenUtf8DoesNotCrash", "\xff", "a\xff", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackSearch, KeysDropCaseAndAccentsCharacterByCharacter) {
    EXPECT_EQ(TrackSearch::Key("Beyoncé"), "beyonce");
    EXPECT_EQ(TrackSearch::Key("МУЗЫКА"), "музыка");
    // Folding can lengthen a text: ß becomes "ss", so six letters give a key of seven. Positions
    // in a key therefore do not always match positions in the title.
    EXPECT_EQ(TrackSearch::Key("Straße"), "strasse");
    EXPECT_EQ(TrackSearch::Key(""), "");
}

} // namespace
