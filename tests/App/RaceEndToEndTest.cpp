/*
 * Runs whole races of the game as a child process over one demo track and checks the numbers it
 * writes out as JSON. The helper starts the game, checks the exit code and parses the result file;
 * the tests then compare scores, coins, crystals and pillars mode by mode. Each test has a
 * temporary home of its own, and coins carry from one race to the next inside it.
 */
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using TestSupport::RunKorvane;

namespace {

constexpr double kDemoTrackSeconds = 142; // neon-drift.ogg

std::string DemoTrack() { return std::string(KORVANE_BUILD_ASSETS_DIR) + "/music/neon-drift.ogg"; }

// Races the demo track headless without rendering and returns the result the run wrote.
nlohmann::json Race(const std::string& mode, bool autoplay, const TestSupport::TempHome& home) {
    // Two races of one mode in the same home write to the same file; the first result is already
    // parsed when the second race overwrites it.
    const auto out = home.path() / ("result-" + mode + ".json");
    auto run = RunKorvane("--no-render --level Vega --track " + DemoTrack() + " --mode " + mode +
                          (autoplay ? " --autoplay" : "") + " --result-json " + out.string() + " --seconds 400");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(out);
    // ADD_FAILURE rather than a fatal assertion, which cannot be used in a function that returns a
    // value. The empty return is a JSON null, so callers must check is_null() before they index
    // into it.
    if (!in) {
        ADD_FAILURE() << "no result for " << mode << "\n" << run.out;
        return {};
    }
    return nlohmann::json::parse(in);
}

} // namespace

TEST(RaceEndToEnd, StandardPaysScoreAndComboIntoTheCoinsOnce) {
    TestSupport::TempHome home; // the child process inherits KORVANE_HOME
    auto r = Race("Standard", true, home);
    ASSERT_FALSE(r.is_null());
    EXPECT_EQ(r["mode"], "LevelMode_Standard");
    EXPECT_GT(r["max_crystals"].get<int>(), 20);
    EXPECT_GT(r["crystals_collected"].get<int>(), r["max_crystals"].get<int>() / 2) << r.dump();
    EXPECT_LE(r["crystals_collected"].get<int>(), r["max_crystals"].get<int>());
    EXPECT_GE(r["stars"].get<int>(), 1);
    EXPECT_LE(r["stars"].get<int>(), 3);
    EXPECT_EQ(r["coins_after"].get<int>() - r["coins_before"].get<int>(), r["scores"].get<int>() + r["combo"].get<int>());
    // The track lasts 142 s, so the race must have run for more than 132 s.
    EXPECT_GT(r["game_seconds"].get<double>(), kDemoTrackSeconds - 10); // raced to the end of the track

    // A second race starts from the coins the first one paid.
    auto again = Race("Standard", true, home);
    ASSERT_FALSE(again.is_null());
    EXPECT_EQ(again["coins_before"], r["coins_after"]);
}

TEST(RaceEndToEnd, HardEndsAtTheFirstPillarWhenNobodySteers) {
    TestSupport::TempHome home;
    auto r = Race("Hard", false, home);
    ASSERT_FALSE(r.is_null());
    EXPECT_EQ(r["pillars_hit"].get<int>(), 1) << r.dump();
    // The same 132 s line as in the Standard test, from below: the single hit ended the race
    // early.
    EXPECT_LT(r["game_seconds"].get<double>(), kDemoTrackSeconds - 10) << r.dump();
}

TEST(RaceEndToEnd, FreeHasNoPillarsAndScoresNothingAndCinematicHasNoCrystals) {
    TestSupport::TempHome home;
    auto free = Race("Free", false, home);
    ASSERT_FALSE(free.is_null());
    EXPECT_EQ(free["pillars_hit"].get<int>(), 0);
    EXPECT_EQ(free["scores"].get<int>(), 0);
    EXPECT_EQ(free["coins_after"], free["coins_before"]);

    auto cinematic = Race("Cinematic", false, home);
    ASSERT_FALSE(cinematic.is_null());
    EXPECT_EQ(cinematic["max_crystals"].get<int>(), 0);
    EXPECT_EQ(cinematic["crystals_collected"].get<int>(), 0);
    EXPECT_EQ(cinematic["pillars_hit"].get<int>(), 0);
    EXPECT_EQ(cinematic["coins_after"], cinematic["coins_before"]);
}
