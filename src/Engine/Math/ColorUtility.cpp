/*
 * Converts colours between HTML text and RGBA vectors with channels from 0 to 1. Parsing splits on
 * the first character: text starting with "#" is read digit by digit, and other text is looked up
 * by name. Malformed input gives an empty optional instead of a partly filled colour.
 */
#include "Engine/Math/ColorUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace Engine {
namespace {

// Returns -1 for a character that is no hexadecimal digit, which callers must test before using
// the value. The cast to unsigned char matters because std::tolower is undefined for negative char
// values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Searches the table with a lower-cased copy of the name, so "Teal" finds "teal". Table entries
// must therefore be lower case to be found.
std::optional<glm::vec4> FromName(std::string_view name) {
    static const std::array<std::pair<std::string_view, glm::vec4>, 22> names{{
        {"red", {1, 0, 0, 1}},          {"cyan", {0, 1, 1, 1}},         {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}}, {"lightblue", {0.678f, 0.847f, 0.902f, 1}}, {"purple", {0.502f, 0, 0.502f, 1}},
        {"yellow", {1, 1, 0, 1}},       {"lime", {0, 1, 0, 1}},         {"fuchsia", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},        {"silver", {0.753f, 0.753f, 0.753f, 1}}, {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"black", {0, 0, 0, 1}},        {"orange", {1, 0.647f, 0, 1}},  {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"maroon", {0.502f, 0, 0, 1}},  {"green", {0, 0.502f, 0, 1}},   {"olive", {0.502f, 0.502f, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},    {"teal", {0, 0.502f, 0.502f, 1}}, {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    }};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [n, c] : names)
        if (n == lower) return c;
    return std::nullopt;
}

} // namespace

std::optional<glm::vec4> ColorUtility::TryParseHtmlString(std::string_view html) {
    if (html.empty()) return std::nullopt;
    if (html.front() != '#') return FromName(html);
    const std::string_view digits = html.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1 and keeps that value when the text holds three channels.
    glm::vec4 c(0, 0, 0, 1);
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88", and F becomes
            // 255.
            value = d * 17;
        } else {
            const int hi = HexDigit(digits[i * 2]), lo = HexDigit(digits[i * 2 + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = hi * 16 + lo;
        }
        c[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return c;
}

std::string ColorUtility::ToHtmlStringRGBA(const glm::vec4& color) {
    // Clamping first keeps each value within two digits; 0.5 gives 127.5, which rounds to 128 and
    // prints as "80".
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char out[9];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return out;
}

} // namespace Engine
