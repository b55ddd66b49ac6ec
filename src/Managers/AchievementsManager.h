#pragma once
#include "Engine/Services/Localization.h"
#include "Managers/SingletonMonoBeh.h"

#include <string>
#include <vector>

namespace Korvane::Managers {

// The game's own achievements: one per store item owned and a few for play (the first race, three
// stars, a combo of 100, every level theme raced), each with the day it was unlocked.
class AchievementsManager : public SingletonMonoBeh<AchievementsManager> {
public:
    struct Level {
        std::string name;          // the store item's name (as in the save's unlocked levels)
        std::string levelTemplate; // its level state's template, empty while not built
    };
    struct Entry {
        std::string id;
        Engine::Phrase title;
        std::string unlockedOn; // local date, empty while locked
    };
    static constexpr int kComboGoal = 100;

    // Set by the template or scene that builds it: the store items.
    std::vector<std::string> allCharacters;
    std::vector<Level> allLevels;

    // The end screen reports each finished race.
    static void RaceFinished(const std::string& levelTemplate, int stars, int combo);

    // Unlocks what the player record and the races so far have earned.
    void CheckAchievements();
    // Every achievement, play first, then the levels and the cars.
    std::vector<Entry> List() const;

    void Awake() override;
    void Start() override { CheckAchievements(); }
    void OnDestroy() override;

private:
    int syncSubscription_ = 0;
};

} // namespace Korvane::Managers
