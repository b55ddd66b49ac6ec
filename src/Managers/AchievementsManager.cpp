/*
 * Unlocks achievements for races and owned store items and lists them with their dates. The saved
 * record is the shared state: each method loads its own copy, and those that change it save it
 * again. RaceFinished() stores the race and then has the manager in the scene, if there is one,
 * run CheckAchievements(), which also runs at start and after each cloud sync.
 */
#include "Managers/AchievementsManager.h"

#include "Managers/GPGAutoCloudSaving.h"
#include "PlayerInfo/AchievementsRecord.h"
#include "PlayerInfo/PlayerStorage.h"

#include <algorithm>

namespace Korvane::Managers {
namespace {

using PlayerInfo::AchievementsRecord;

// These ids are the keys of the saved unlocks, so renaming one would show an earned achievement as
// locked.
constexpr const char* kFirstRace = "first_race";
constexpr const char* kThreeStars = "three_stars";
constexpr const char* kCombo = "combo_100";
constexpr const char* kEveryTheme = "every_theme";

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The prefixes keep a level and a car of the same name apart.
std::string LevelId(const std::string& name) { return "level_" + name; }
std::string CarId(const std::string& name) { return "car_" + name; }

// The names of `known` first, then any other owned ones.
std::vector<std::string> WithOwned(std::vector<std::string> known, const std::vector<std::string>& owned) {
    // The search covers names already added, so a name that is twice in owned is appended once.
    for (const auto& name : owned)
        if (!Contains(known, name)) known.push_back(name);
    return known;
}

} // namespace

void AchievementsManager::RaceFinished(const std::string& levelTemplate, int stars, int combo) {
    AchievementsRecord record = AchievementsRecord::Load();
    record.Unlock(kFirstRace);
    if (stars >= 3) record.Unlock(kThreeStars);
    if (combo >= kComboGoal) record.Unlock(kCombo);
    if (!levelTemplate.empty() && !Contains(record.racedLevels, levelTemplate)) record.racedLevels.push_back(levelTemplate);
    // Has to come before CheckAchievements(), which loads its own copy and would otherwise miss
    // this race.
    record.Save();
    if (AchievementsManager* manager = Engine::FindObjectOfType<AchievementsManager>()) manager->CheckAchievements();
}

void AchievementsManager::CheckAchievements() {
    AchievementsRecord record = AchievementsRecord::Load();
    const PlayerInfo::PlayerData& data = PlayerInfo::PlayerStorage::CurrData();
    bool changed = false;
    // The |= calls Unlock() for each name even when changed is already true; a short-circuiting ||
    // would skip the rest.
    for (const auto& name : data.unlockedLevels) changed |= record.Unlock(LevelId(name));
    for (const auto& name : data.unlockedCharacters) changed |= record.Unlock(CarId(name));
    // all_of is true for an empty list, so the first test keeps the achievement locked when no
    // levels are set. One level without a template also keeps it locked.
    const bool everyTheme = !allLevels.empty() && std::all_of(allLevels.begin(), allLevels.end(), [&](const Level& l) {
        return !l.levelTemplate.empty() && Contains(record.racedLevels, l.levelTemplate);
    });
    if (everyTheme) changed |= record.Unlock(kEveryTheme);
    if (changed) record.Save();
}

std::vector<AchievementsManager::Entry> AchievementsManager::List() const {
    const AchievementsRecord record = AchievementsRecord::Load();
    auto entry = [&](std::string id, Engine::Phrase title) {
        const auto it = record.unlocked.find(id);
        return Entry{id, std::move(title), it == record.unlocked.end() ? "" : it->second};
    };
    std::vector<Entry> list{entry(kFirstRace, {"achievement.first_race"}), entry(kThreeStars, {"achievement.three_stars"}),
                            entry(kCombo, {"achievement.combo", {std::to_string(kComboGoal)}}),
                            entry(kEveryTheme, {"achievement.every_theme"})};
    std::vector<std::string> levels;
    for (const Level& l : allLevels) levels.push_back(l.name);
    const PlayerInfo::PlayerData& data = PlayerInfo::PlayerStorage::CurrData();
    for (const auto& name : WithOwned(levels, data.unlockedLevels)) list.push_back(entry(LevelId(name), {"achievement.level", {name}}));
    // The title drops the prefix but the id keeps it: Car_Red is shown as Red under the id
    // car_Car_Red.
    for (const auto& name : WithOwned(allCharacters, data.unlockedCharacters))
        list.push_back(entry(CarId(name), {"achievement.car", {name.starts_with("Car_") ? name.substr(4) : name}}));
    return list;
}

void AchievementsManager::Awake() {
    // The callback captures this, so OnDestroy() must unsubscribe it.
    syncSubscription_ = GPGAutoCloudSaving::OnSyncEnd.Subscribe([this](const std::string&) { CheckAchievements(); });
}

void AchievementsManager::OnDestroy() { GPGAutoCloudSaving::OnSyncEnd.Unsubscribe(syncSubscription_); }

} // namespace Korvane::Managers
