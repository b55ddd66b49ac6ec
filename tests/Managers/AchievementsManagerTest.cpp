/*
 * Runs AchievementsManager against a temporary home and checks what it lists, unlocks and writes
 * to its own record file. Unlocks come from two sides: store items owned in the player's data,
 * picked up by CheckAchievements, and finished races reported through RaceFinished. The tests read
 * the outcome as a map from id to date, where an empty date means locked. The last test damages
 * the record file and checks that loading starts afresh.
 */
#include "Managers/AchievementsManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/SafeFile.h"
#include "PlayerInfo/AchievementsRecord.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <fstream>

using Korvane::Managers::AchievementsManager;
using Korvane::PlayerInfo::AchievementsRecord;
using Korvane::PlayerInfo::PlayerStorage;

namespace {

class AchievementsTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    AchievementsManager* manager = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        // The player's data is static and outlives a test, so it is dropped before the manager is
        // created and again after the world is torn down.
        PlayerStorage::Forget();
        manager = &Engine::GameObject::Create("Achievements").AddComponent<AchievementsManager>();
        // The last level has no state name, so it cannot be raced; the every_theme check depends
        // on this.
        manager->allLevels = {{"Vega", "LevelState_Vega"}, {"Retro", "LevelState_Retro"}, {"Seeker", ""}};
        manager->allCharacters = {"Car_Default", "Car_Blue"};
    }
    void TearDown() override {
        WorldFixture::TearDown();
        PlayerStorage::Forget();
    }
    // id -> date of the listed entries.
    std::map<std::string, std::string> Dates() const {
        std::map<std::string, std::string> dates;
        for (const auto& e : manager->List()) dates[e.id] = e.unlockedOn;
        return dates;
    }
};

// Reading with at() throws for an id that is not listed, so the checks on empty dates also prove
// that locked entries appear.
TEST_F(AchievementsTest, OwnedStoreItemsAreUnlockedWithTheirDateAndOthersListedLocked) {
    PlayerStorage::CurrData().unlockedLevels = {"Vega", "Station"};
    PlayerStorage::CurrData().unlockedCharacters = {"Car_Blue"};
    manager->CheckAchievements();
    const auto dates = Dates();
    EXPECT_EQ(dates.at("level_Vega").size(), 10u); // YYYY-MM-DD
    EXPECT_EQ(dates.at("level_Station").size(), 10u); // owned though not in the list
    EXPECT_EQ(dates.at("car_Car_Blue").size(), 10u);
    EXPECT_EQ(dates.at("level_Retro"), "");
    EXPECT_EQ(dates.at("car_Car_Default"), "");
    EXPECT_EQ(dates.at("first_race"), "");
    // The save's record is not touched: the achievements live beside it.
    EXPECT_TRUE(std::filesystem::exists(AchievementsRecord::FilePath()));
    EXPECT_EQ(manager->List().front().id, "first_race");
}

TEST_F(AchievementsTest, RacesUnlockThePlayAchievements) {
    // Two stars and a combo of 40 are enough for the first race only.
    AchievementsManager::RaceFinished("LevelState_Vega", 2, 40);
    auto dates = Dates();
    EXPECT_FALSE(dates.at("first_race").empty());
    EXPECT_TRUE(dates.at("three_stars").empty());
    EXPECT_TRUE(dates.at("combo_100").empty());
    // Three stars and a combo of exactly 100 reach both limits, so 100 itself counts.
    AchievementsManager::RaceFinished("LevelState_Retro", 3, 100);
    dates = Dates();
    EXPECT_FALSE(dates.at("three_stars").empty());
    EXPECT_FALSE(dates.at("combo_100").empty());
    EXPECT_TRUE(dates.at("every_theme").empty()); // Seeker cannot be raced yet
    // With the level that cannot be raced gone, the two races already run cover the whole list.
    // The new check is needed because no further race triggers one.
    manager->allLevels.pop_back();
    manager->CheckAchievements();
    EXPECT_FALSE(Dates().at("every_theme").empty());
    EXPECT_EQ(AchievementsRecord::Load().racedLevels, (std::vector<std::string>{"LevelState_Vega", "LevelState_Retro"}));
}

TEST_F(AchievementsTest, ADamagedFileIsKeptAsideAndTheAchievementsStartAgain) {
    // Three kinds of damage: an empty file, a list where an object belongs, and a number where a
    // date string belongs.
    for (const std::string bad : {"", "{\"unlocked\": [1, 2], \"racedLevels\": []}", "{\"unlocked\": {\"a\": 3}}"}) {
        std::filesystem::create_directories(AchievementsRecord::FilePath().parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(AchievementsRecord::FilePath()) << bad;
        TestSupport::LogCapture log;
        EXPECT_EQ(AchievementsRecord::Load(), AchievementsRecord{}) << bad;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "cannot be read"), 1) << bad;
        // The bad file has been moved away, which also clears the path for the next case.
        EXPECT_FALSE(std::filesystem::exists(AchievementsRecord::FilePath())) << bad;
    }
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(AchievementsRecord::FilePath().parent_path()))
        aside += e.path().filename().string().starts_with("achievements.json.unreadable");
    // Three files remain, so each one set aside got its own name and none replaced an earlier one.
    EXPECT_EQ(aside, 3);
}

} // namespace
