#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Korvane::PlayerInfo {

// The game's own achievements, kept beside the save (the save's record keeps its format):
// "<data>/achievements.json" with the unlocked achievements' dates and the levels raced.
struct AchievementsRecord {
    static constexpr const char* kFileName = "achievements.json";

    std::map<std::string, std::string> unlocked; // id -> local date "YYYY-MM-DD"
    std::vector<std::string> racedLevels;        // level templates

    // Unlocks `id` today unless it is already; returns whether it was new.
    bool Unlock(const std::string& id);

    static std::filesystem::path FilePath();
    // A missing file is an empty record; an unreadable one is logged, kept aside and read as empty.
    static AchievementsRecord Load();
    bool Save() const;

    friend bool operator==(const AchievementsRecord&, const AchievementsRecord&) = default;
};

} // namespace Korvane::PlayerInfo
