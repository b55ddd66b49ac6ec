/*
 * Plays through a cloud sync between two homes that share one cloud folder. Saves are seeded with
 * `save --import`, the first home runs a race that uploads its record, and the second starts its
 * menu and merges that record into its own. `save --export` then shows the outcome as JSON. The
 * order matters: the cloud copy has to exist before the second home starts, and is damaged only
 * after the merge is confirmed.
 */
#include "Support/RunKorvane.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using TestSupport::RunKorvane;
namespace fs = std::filesystem;

namespace {

bool Holds(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Two machines of one player: each its own home, both with the same saved-games folder.
class TwoHomes : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a
        // literal.
        std::string pattern = (fs::temp_directory_path() / "korvane-cloud-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "cloud");
    }
    void TearDown() override { fs::remove_all(root); }

    std::string In(const std::string& home) const {
        return "KORVANE_HOME=" + (root / home).string() + " KORVANE_CLOUD_DIR=" + (root / "cloud").string() + " ";
    }
    // Runs korvane for `home`; the environment goes to the child only.
    TestSupport::CommandRun Run(const std::string& home, const std::string& args) const {
        return RunKorvane(args, In(home));
    }
    void Import(const std::string& home, const nlohmann::json& record) const {
        const fs::path file = root / (home + "-seed.json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the child process reads it.
        std::ofstream(file) << record.dump();
        const auto run = Run(home, "save --import " + file.string());
        ASSERT_EQ(run.exitCode, 0) << run.out;
    }
    nlohmann::json Export(const std::string& home) const {
        const fs::path file = root / (home + "-export.json");
        const auto run = Run(home, "save --export " + file.string());
        // A fatal ASSERT works only in functions returning void, so this one records the failure
        // and goes on; a file that cannot be opened then yields null JSON.
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::ifstream in(file);
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
};

TEST_F(TwoHomes, TheSecondMachineGetsTheFirstOnesCoinsAndBothUnlocksAndIgnoresADamagedCopy) {
    // The homes share Vega and each has a level and a car the other lacks, so a merge can be told
    // from one record replacing the other.
    Import("first", {{"coins", 50}, {"unlockedLevels", {"Vega", "Atlas"}}, {"unlockedCharacters", {"Car_Default"}}});
    Import("second", {{"coins", 10}, {"unlockedLevels", {"Vega", "Nova"}}, {"unlockedCharacters", {"Car_Blue"}}});

    const fs::path result = root / "race.json";
    const auto race = Run("first", "--no-render --level Vega --track " + std::string(KORVANE_BUILD_ASSETS_DIR) +
                                       "/music/neon-drift.ogg --autoplay --seconds 400 --result-json " + result.string());
    ASSERT_EQ(race.exitCode, 0) << race.out;
    const auto raced = nlohmann::json::parse(std::ifstream(result));
    // This is the whole balance, including the 50 imported coins, so more than 50 proves that the
    // race paid.
    const int paid = raced["coins_after"].get<int>();
    ASSERT_GT(paid, 50) << raced.dump();
    ASSERT_TRUE(fs::exists(root / "cloud" / "korvane_save")) << race.out;

    // The second machine starts later: it signs in after a second and syncs.
    const auto menu = Run("second", "--headless --seconds 2");
    ASSERT_EQ(menu.exitCode, 0) << menu.out;
    const auto second = Export("second");
    // The second home had 10 coins, so reaching `paid` means that it took the larger balance from
    // the cloud.
    EXPECT_GE(second["coins"].get<int>(), paid) << second.dump();
    for (const char* level : {"Vega", "Atlas", "Nova"}) EXPECT_TRUE(Holds(second["unlockedLevels"], level)) << level;
    for (const char* car : {"Car_Default", "Car_Blue"}) EXPECT_TRUE(Holds(second["unlockedCharacters"], car)) << car;

    std::ofstream(root / "cloud" / "korvane_save", std::ios::trunc) << "not a save";
    const auto damaged = Run("second", "--headless --seconds 2");
    ASSERT_EQ(damaged.exitCode, 0) << damaged.out;
    EXPECT_NE(damaged.out.find("not a readable save"), std::string::npos) << damaged.out;
    // The whole record is compared: the unreadable copy changed neither coins nor unlocks, and the
    // run still ended with code 0.
    EXPECT_EQ(Export("second"), second);
}

} // namespace
