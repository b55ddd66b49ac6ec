/*
 * Reads HTML colour strings into RGBA channels from 0 to 1 and writes them back as hex. The two
 * directions are not quite mirror images: the reader needs a leading # before hex digits, and the
 * writer leaves it out.
 */
#include "Engine/Math/ColorUtility.h"

#include <gtest/gtest.h>

using Engine::ColorUtility;

namespace {

// The name becomes the suffix of the generated test's name; the colour is not looked at when
// parsing should fail.
struct ParseCase {
    const char* name;
    const char* html;
    bool parses;
    glm::vec4 color;
};

class ColorUtilityParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorUtilityParse, ReadsTheHtmlForms) {
    const ParseCase& c = GetParam();
    auto parsed = ColorUtility::TryParseHtmlString(c.html);
    ASSERT_EQ(parsed.has_value(), c.parses) << c.html;
    // A failed parse holds no colour, so the channel loop must not run.
    if (!c.parses) return;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*parsed)[i], c.color[i], 1e-3f) << c.html << " channel " << i;
}

// Short forms double each digit: the 8 in #0F08 is read as 0x88, and 136 / 255 = 0.533. Without
// alpha digits the colour is opaque.
INSTANTIATE_TEST_SUITE_P(Forms, ColorUtilityParse,
                         ::testing::Values(ParseCase{"LongHexUpper", "#FF0000FF", true, {1, 0, 0, 1}}, ParseCase{"ShortHexLower", "#ff0000", true, {1, 0, 0, 1}},
                                           ParseCase{"ThreeDigitsWithAlpha", "#0F08", true, {0, 1, 0, 0.533f}}, ParseCase{"ThreeDigits", "#fff", true, {1, 1, 1, 1}},
                                           ParseCase{"EightDigitsHalfAlpha", "#33669980", true, {0.2f, 0.4f, 0.6f, 0.502f}},
                                           ParseCase{"Name", "teal", true, {0, 0.502f, 0.502f, 1}}, ParseCase{"FiveDigits", "#12345", false, {}},
                                           ParseCase{"NotHex", "#GG0000", false, {}}, ParseCase{"Empty", "", false, {}}, ParseCase{"UnknownName", "nocolour", false, {}},
                                           ParseCase{"NoHash", "FF0000", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorUtility, WritesEightUpperCaseDigitsThatReadBackTheSame) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0, 0, 1}), "FF0000FF");
    // Channels round to the nearest step: 0.5 * 255 = 127.5 becomes 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({0.2f, 0.4f, 0.6f, 0.5f}), "33669980");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2, -1, 0.5f, 1}), "FF0080FF"); // clamped
    const glm::vec4 c{0.7f, 0.86f, 0.95f, 1};
    auto back = ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(c));
    ASSERT_TRUE(back);
    // Rounding loses at most 0.5 / 255 per channel; the extra 0.01 leaves room for float error.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*back)[i], c[i], 0.51f / 255); // within half a step
}

} // namespace
