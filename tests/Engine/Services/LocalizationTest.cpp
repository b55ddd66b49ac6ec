/*
 * Checks how a message key becomes shown text: a table lookup that falls back to English, a plural
 * form chosen by a count, and numbered places filled with values. Formatting is tested alone on
 * plain strings, while the language tests register a small language of their own and switch to it.
 * The current language is global, so their fixture notes it before each test and restores it
 * afterwards. Text and dropdown widgets keep their phrases and write them out again in the frame
 * after a change.
 */
#include "Engine/Services/Localization.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Localization;
using Engine::Phrase;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct FormatCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

class LocalizationFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(LocalizationFormat, FillsThePlacesItHasValuesFor) {
    EXPECT_EQ(Localization::Format(GetParam().pattern, GetParam().args), GetParam().expected);
}

// A place without a value stays as written. A double opening brace gives one literal brace, while
// the closing pair is left alone, so {{0}} becomes {0}}. Inserted values are not scanned again:
// the value {1} comes out as {1}.
INSTANTIATE_TEST_SUITE_P(Patterns, LocalizationFormat,
                         testing::Values(FormatCase{"Plain", "no places", {"x"}, "no places"},
                                         FormatCase{"InOrder", "{0} of {1}", {"3", "16"}, "3 of 16"},
                                         FormatCase{"Reordered", "{1}: {0}", {"a", "b"}, "b: a"},
                                         FormatCase{"Repeated", "{0}{0}", {"ab"}, "abab"},
                                         FormatCase{"TwoDigits", "{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
                                         FormatCase{"NoValueStays", "{0} and {2}", {"x"}, "x and {2}"},
                                         FormatCase{"EscapedBrace", "{{0}} {0}", {"v"}, "{0}} v"},
                                         FormatCase{"NotAPlace", "{a} {} {-1} {0", {"v"}, "{a} {} {-1} {0"},
                                         FormatCase{"ValueWithBraces", "{0}", {"{1}"}, "{1}"},
                                         FormatCase{"Utf8Around", "«{0}» — ок", {"трек"}, "«трек» — ок"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The result is ordered by number, not by first appearance: places 1, 0, 1 give 0, 1. Escaped and
// unclosed braces count as no place.
TEST(LocalizationPlaceholders, ListsEachPlaceOnceInOrder) {
    EXPECT_EQ(Localization::Placeholders("{1} {0} {1}"), (std::vector<int>{0, 1}));
    EXPECT_EQ(Localization::Placeholders("{{0}} none"), std::vector<int>{});
    EXPECT_EQ(Localization::Placeholders("{0"), std::vector<int>{});
}

// A language of the test's own beside the game's tables; English stays the fallback.
class LocalizationLanguages : public TestSupport::UIFixture {
protected:
    // Returns the index of the plural form: 0, 1 and 2 select the keys ending in .one, .few and
    // .many. A count of zero takes the last.
    static int FirstTwoThenMany(long n) { return n == 1 ? 0 : n == 2 ? 1 : 2; }
    void SetUp() override {
        UIFixture::SetUp();
        previous_ = Localization::Language();
        Localization::AddLanguage("Testish", {{"test.hello", "Hi {0}"},
                                              {"test.apples.one", "{0} apple"},
                                              {"test.apples.few", "{0} apples (two)"},
                                              {"test.apples.many", "{0} apples"},
                                              {"common.back", "Testish back"}},
                                  &FirstTwoThenMany);
    }
    // Without this, Testish would remain the language of the tests that run later in the same
    // process.
    void TearDown() override {
        Localization::SetLanguage(previous_);
        UIFixture::TearDown();
    }
    std::string previous_;
};

TEST_F(LocalizationLanguages, TheCurrentTableFirstThenTheFallbackThenTheKeyItself) {
    ASSERT_TRUE(Localization::SetLanguage("Testish"));
    EXPECT_EQ(Localization::Language(), "Testish");
    EXPECT_EQ(Localization::Text({"test.hello", {"Ann"}}), "Hi Ann");
    EXPECT_EQ(Localization::Get("common.back"), "Testish back");
    EXPECT_EQ(Localization::Get("common.close"), "Close"); // not in Testish: English
    EXPECT_EQ(Localization::Get("test.no.such.key"), "test.no.such.key");
    EXPECT_EQ(Localization::FallbackText({"common.back"}), "Back");
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::Language(), "Testish"); // an unknown language changes nothing
}

TEST_F(LocalizationLanguages, ACountPicksTheFormByTheLanguagesRule) {
    ASSERT_TRUE(Localization::SetLanguage("Testish"));
    // The number goes into a phrase twice: as text for {0} and as the count that picks the form.
    // The key is given without its suffix, so a count of 2 leads to test.apples.few.
    const std::pair<long, const char*> cases[] = {{1, "1 apple"}, {2, "2 apples (two)"}, {3, "3 apples"}, {0, "0 apples"}};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(Localization::Text({"test.apples", {std::to_string(n)}, n}), expected) << n;
    // The same phrase resolved in English uses English's rule and table.
    EXPECT_EQ(Localization::TextIn("English", {"tracks.count", {"2"}, 2}), "2 tracks");
    EXPECT_EQ(Localization::TextIn("English", {"tracks.count", {"1"}, 1}), "1 track");
}

TEST_F(LocalizationLanguages, ChangesAreRaisedAndCountedOnlyWhenTheLanguageChanges) {
    std::vector<std::string> raised;
    const int token = Localization::onLanguageChanged().Subscribe([&](const std::string& l) { raised.push_back(l); });
    const unsigned before = Localization::Version();
    Localization::SetLanguage("Testish");
    Localization::SetLanguage("Testish");
    Localization::SetLanguage("Klingon");
    Localization::SetLanguage("English");
    // The subscriber writes to a local vector, so it must be gone before the test returns.
    Localization::onLanguageChanged().Unsubscribe(token);
    EXPECT_EQ(raised, (std::vector<std::string>{"Testish", "English"}));
    // Four calls but two changes: the repeated and the unknown name neither raise the event nor
    // move the version.
    EXPECT_EQ(Localization::Version(), before + 2);
}

// Drawn texts and lists follow a change of language in the next frame, until the owner writes a
// text of its own.
TEST_F(LocalizationLanguages, DrawnTextsAndListsFollowTheLanguageUntilSetByHand) {
    auto& text = Add<Engine::Text>("Label", {0, 0}, {600, 60});
    text.SetPhrase({"common.back"});
    auto& own = Add<Engine::Text>("Own", {0, 100}, {600, 60});
    own.SetPhrase({"common.back"});
    // Writing the text directly takes the label over: it must keep 42 through the change of
    // language and lose its phrase.
    own.text = "42";
    auto& dropdown = Add<Engine::Dropdown>("List", {0, 200}, {600, 60});
    dropdown.options = {"", "Device One"};
    // Keys belong to options by index. Only the first option has one, so the device name stays as
    // it is.
    dropdown.SetOptionKeys({"common.back"});
    // No frame has run yet: setting a phrase or keys writes the text at once, while a change of
    // language shows after the next frame.
    EXPECT_EQ(text.text, "Back");
    EXPECT_EQ(dropdown.options, (std::vector<std::string>{"Back", "Device One"}));

    Localization::SetLanguage("Testish");
    Frames(1);
    EXPECT_EQ(text.text, "Testish back");
    EXPECT_EQ(dropdown.options, (std::vector<std::string>{"Testish back", "Device One"}));
    EXPECT_EQ(own.text, "42");
    EXPECT_TRUE(own.phrase().empty());

    text.SetPhrase({"test.hello", {"Bo"}});
    EXPECT_EQ(text.text, "Hi Bo");
    Localization::SetLanguage("English");
    Frames(1);
    EXPECT_EQ(text.text, "test.hello"); // in no table but Testish: the key shows, not an empty label
}

} // namespace
