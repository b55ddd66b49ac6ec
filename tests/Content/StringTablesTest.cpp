/*
 * Checks the English and Russian text tables against each other, the three forms of counted texts,
 * and the interface font's coverage of both languages. The pair test runs once in each direction,
 * so the two runs together show that the key sets are equal. Most tests read the tables straight
 * from their accessor functions, while the Russian count test asks Localization for finished text.
 * Only the font test needs a headless GUI, since glyphs can be looked up only once an atlas
 * exists.
 */
#include "Content/Strings/Strings.h"

#include "Engine/Storage/DataFolders.h"
#include "Engine/UI/FontLibrary.h"
#include "Support/HeadlessGui.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <set>

namespace {

using Engine::Localization;
using Korvane::Content::EnglishStrings;
using Korvane::Content::RussianStrings;

// The code points of valid UTF-8 text.
std::u32string CodePoints(const std::string& text) {
    // Decodes by lead byte and does no validation, so a stray continuation byte would be read as
    // the start of a pair.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte. For "т", bytes D1 82, extra is 1, the
        // mask is 0x1F and c starts as 0x11; the next byte adds 0x02, giving 0x442.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        // The size check keeps a sequence cut off at the end of the text from reading past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += c;
        i += 1 + extra;
    }
    return out;
}

struct TablePair {
    const char* name;
    // Function pointers put off fetching the tables until a test runs, so building the parameters
    // doesn't touch them.
    const Localization::Table& (*from)();
    const Localization::Table& (*to)();
};

class StringTables : public testing::TestWithParam<TablePair> {};

// A key in one language and not the other would show English (or the key) in the middle of Russian.
TEST_P(StringTables, EveryKeyHasANonEmptyTextInTheOtherLanguageWithTheSamePlaces) {
    const auto& from = GetParam().from();
    const auto& to = GetParam().to();
    // Without a minimum size an empty table would pass, because the loop below would have nothing
    // to check.
    ASSERT_GT(from.size(), 150u);
    for (const auto& [key, text] : from) {
        EXPECT_FALSE(text.empty()) << key;
        const auto it = to.find(key);
        // This must be an ASSERT, since the lines below dereference the iterator.
        ASSERT_NE(it, to.end()) << "no text for " << key;
        EXPECT_FALSE(it->second.empty()) << key;
        EXPECT_EQ(Localization::Placeholders(text), Localization::Placeholders(it->second)) << key << ": " << it->second;
        // printf-style places would be shown as they are: every value goes through {N}.
        EXPECT_EQ(it->second.find("%d"), std::string::npos) << key;
        EXPECT_EQ(it->second.find("%s"), std::string::npos) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, StringTables,
                         testing::Values(TablePair{"EnglishToRussian", &EnglishStrings, &RussianStrings},
                                         TablePair{"RussianToEnglish", &RussianStrings, &EnglishStrings}),
                         [](const auto& info) { return std::string(info.param.name); });

// A counted text needs all three forms, whatever the language's rule picks.
TEST(StringTablesCounts, EveryCountedTextHasItsThreeForms) {
    for (const auto* table : {&EnglishStrings(), &RussianStrings()}) {
        // One form is enough to enter a family here, and the second loop then demands all three. A
        // key "a.b.few" gives the family "a.b", and the set merges the repeats.
        std::set<std::string> families;
        for (const auto& [key, text] : *table)
            for (const char* form : {".one", ".few", ".many"})
                if (key.ends_with(form)) families.insert(key.substr(0, key.size() - std::string(form).size()));
        EXPECT_GE(families.size(), 3u);
        for (const std::string& family : families)
            for (const char* form : {".one", ".few", ".many"}) EXPECT_TRUE(table->contains(family + form)) << family << form;
    }
}

TEST(StringTablesCounts, RussianFormsFollowTheLastDigits) {
    // The last digit decides except for 11 to 14: 101 takes the form of 1, but 111 takes that of
    // 5. 1234 ends in 34, so it follows 4.
    const std::pair<long, const char*> cases[] = {{0, "0 треков"},     {1, "1 трек"},     {2, "2 трека"},    {4, "4 трека"},
                                                  {5, "5 треков"},     {11, "11 треков"}, {12, "12 треков"}, {14, "14 треков"},
                                                  {21, "21 трек"},     {22, "22 трека"},  {25, "25 треков"}, {101, "101 трек"},
                                                  {111, "111 треков"}, {1234, "1234 трека"}};
    // The count is passed twice, as the text to insert and as the number that selects the form.
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(Localization::TextIn("Russian", {"tracks.count", {std::to_string(n)}, n}), expected) << n;
}

// Every character of every text is in the interface font's atlas (a missing one draws as a box),
// and the Russian alphabet is in every size the interface draws with, titles and big numbers too.
TEST(StringTablesFont, EveryCharacterOfBothLanguagesIsInTheFontAtlas) {
    TestSupport::HeadlessGui gui;
    ASSERT_TRUE(gui.fontsFound) << "DejaVu Sans is missing from the build's assets";
    ImFont* body = Engine::FontLibrary::Get(20.0f);
    ASSERT_NE(body, nullptr);
    // Uses the lookup without fallback, because the ordinary one returns a substitute glyph and
    // would hide a gap. Line breaks are skipped as they have no glyph to draw.
    for (const auto* table : {&EnglishStrings(), &RussianStrings()})
        for (const auto& [key, text] : *table)
            for (const char32_t c : CodePoints(text))
                if (c != U'\n') { EXPECT_NE(body->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << key << " U+" << std::hex << static_cast<unsigned>(c); }
    // Ё and ё lie outside the continuous А to я range of Unicode, so a font range covering only
    // that block would fail here.
    const std::u32string alphabet = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя«»—…";
    for (const float size : {14.0f, 20.0f, 28.0f, 40.0f, 56.0f, 80.0f, 96.0f})
        for (const bool bold : {false, true}) {
            ImFont* font = Engine::FontLibrary::Get(size, bold);
            ASSERT_NE(font, nullptr);
            for (const char32_t c : alphabet)
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                    << size << (bold ? " bold" : "") << " U+" << std::hex << static_cast<unsigned>(c);
        }
}

} // namespace
