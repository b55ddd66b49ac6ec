#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Content {

// The level themes and, for each one the level kit has registered, the template of its level state
// (registered by Content::RegisterAll).
struct ThemeInfo {
    std::string name;
    std::string levelStateTemplate; // empty: not built yet
};

const std::vector<ThemeInfo>& Themes();
const ThemeInfo* FindTheme(const std::string& name);

// "Standard", "free", "LevelMode_Hard" ... → the mode value; nothing for an unknown name.
std::optional<std::string> ModeFromName(const std::string& name);
const std::vector<std::string>& ModeNames();

inline constexpr const char* kDefaultCarTemplate = "Car_Default";
inline constexpr const char* kStartMenuStateTemplate = "StartMenuState";
inline constexpr const char* kLevelInterfaceTemplate = "SplineCarUIModule";
inline constexpr const char* kFirstSceneName = "Loading";
inline constexpr const char* kConsentSceneName = "GDPR";
inline constexpr const char* kMainSceneName = "AppodealDemo";
inline constexpr const char* kMenuSceneName = "StartMenu";

} // namespace Korvane::Content
