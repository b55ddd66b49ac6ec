/*
 * Checks that Engine::ValidUtf8 returns well-formed text unchanged and puts U+FFFD in place of
 * each byte that it cannot decode.
 */
#include "Engine/Core/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ValidTextStaysAndEveryBadSequenceBecomesOneReplacement) {
    const std::string r = "\xEF\xBF\xBD";
    // Replacements count bytes, not broken characters: the two bytes left of a cut three-byte
    // character give two.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"Beyonc\xC3\xA9 \xD0\xBC\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0 \xF0\x9F\x8E\xB5", "Beyonc\xC3\xA9 \xD0\xBC\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0 \xF0\x9F\x8E\xB5"},
        {"caf\xE9.mp3", "caf" + r + ".mp3"},       // Latin-1
        {"\xC0\xAF", r + r},                        // overlong slash
        {"\xED\xA0\x80", r + r + r},                // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},        // past U+10FFFF
        {"end\xE2\x82", "end" + r + r},             // cut short
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Engine::ValidUtf8(in), out) << in;
}

} // namespace
