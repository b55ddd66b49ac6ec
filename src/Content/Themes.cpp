/*
 * Lists the themes and game modes and looks them up by name.
 */
#include "Content/Themes.h"

#include "Constants/CommonConstants.h"
#include "Content/Levels/LevelKit.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Content {

// The list is created once, but its template names are refreshed on each call, so a theme
// registered later shows up on the next one. The vector never changes size, which keeps pointers
// from FindTheme valid.
const std::vector<ThemeInfo>& Themes() {
    static std::vector<ThemeInfo> themes{
        {"Celestial", ""}, {"Colorful", ""}, {"DistantLands", ""}, {"Fireworks", ""}, {"Horizon", ""},
        {"Legacy", ""},    {"Legacy_2", ""}, {"New_Kyoto", ""},    {"Reborn", ""},    {"Retro", ""},
        {"Retro_2", ""},   {"Seeker", ""},   {"Station", ""},      {"Vega", ""},
    };
    // A theme is built once the level kit has its registration.
    for (ThemeInfo& theme : themes) {
        const BuiltLevelTheme* built = FindBuiltLevelTheme(theme.name);
        theme.levelStateTemplate = built ? built->levelStateTemplate : "";
    }
    return themes;
}

// Matches the exact spelling and case, unlike ModeFromName; returns null for an unknown name.
const ThemeInfo* FindTheme(const std::string& name) {
    for (auto& t : Themes())
        if (t.name == name) return &t;
    return nullptr;
}

const std::vector<std::string>& ModeNames() {
    static const std::vector<std::string> names{"Standard", "Free", "Hard", "Cinematic"};
    return names;
}

std::optional<std::string> ModeFromName(const std::string& name) {
    using C = Constants::CommonConstants;
    std::string lower = name;
    // Taking unsigned char matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The prefix has 10 characters and counts only at the start: "LevelMode_Hard" becomes
    // "levelmode_hard", then "hard".
    if (lower.rfind("levelmode_", 0) == 0) lower = lower.substr(10);
    if (lower == "standard") return C::levelArgs_mode_standard;
    if (lower == "free") return C::levelArgs_mode_free;
    if (lower == "hard") return C::levelArgs_mode_hard;
    if (lower == "cinematic") return C::levelArgs_mode_cinematic;
    return std::nullopt;
}

} // namespace Korvane::Content
