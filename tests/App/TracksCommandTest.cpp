/*
 * Checks the track list printed by the tracks command, as JSON and as plain text, for a music
 * folder the test makes itself. The fixture writes the sound files and the player's save into a
 * temporary home before each test, and the child process finds them there. The tests then compare
 * order, search and favourites, and the exit code for bad arguments.
 */
#include "PlayerInfo/PlayerStorage.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using TestSupport::RunKorvane;

// A home whose music folder holds three tagged tracks, one of them a favourite in the save.
class TracksCommand : public ::testing::Test {
protected:
    // The save must be on disk before the first run, because the child process cannot see the data
    // set here in memory.
    void SetUp() override {
        const auto music = home.path() / "music";
        // 8000 samples a second for 185 seconds, which the list shows as 3:05.
        TestSupport::WriteWav(music / "halo.wav", 8000, 8000 * 185, "Halo", "Beyoncé");
        TestSupport::WriteWav(music / "noch.wav", 8000, 8000 * 3, "Музыка ночи", "Кино");
        TestSupport::WriteWav(music / "drift.wav", 8000, 8000 * 2, "Neon Drift", "");
        Korvane::PlayerInfo::PlayerData data;
        // The favourite is stored by its full path, the same path the list prints for this file.
        data.favTracks.Add((music / "noch.wav").string(), "");
        Korvane::PlayerInfo::PlayerStorage::SetCurrData(data);
        ASSERT_TRUE(Korvane::PlayerInfo::PlayerStorage::SaveLocal());
        Korvane::PlayerInfo::PlayerStorage::Forget();
    }
    // Our tracks only: the build's demo tracks are listed too.
    std::vector<nlohmann::json> Ours(const nlohmann::json& listed) const {
        std::vector<nlohmann::json> ours;
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // for a prefix.
        for (const auto& t : listed)
            if (t.at("path").get<std::string>().rfind(home.path().string(), 0) == 0) ours.push_back(t);
        return ours;
    }
    TestSupport::TempHome home;
};

TEST_F(TracksCommand, ListsTheCatalogueSearchAndFavouritesAsTheScreenDoes) {
    auto run = RunKorvane("tracks --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto ours = Ours(nlohmann::json::parse(run.out));
    ASSERT_EQ(ours.size(), 3u);
    EXPECT_EQ(ours[0].at("title"), "Halo"); // sorted by title
    EXPECT_EQ(ours[0].at("artist"), "Beyoncé");
    EXPECT_EQ(ours[0].at("duration"), "3:05");
    EXPECT_EQ(ours[1].at("title"), "Neon Drift");
    EXPECT_EQ(ours[2].at("title"), "Музыка ночи");

    // Typed without the accent and in lower case, the word still has to find the artist Beyoncé.
    run = RunKorvane("tracks --json --search beyonce");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ours = Ours(nlohmann::json::parse(run.out));
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(ours[0].at("title"), "Halo");

    run = RunKorvane("tracks --search МУЗЫКА");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Without --json a track is one line of title, artist, duration and path, separated by tabs.
    // The search in capitals also shows that case is ignored beyond the Latin alphabet.
    EXPECT_EQ(run.out, "Музыка ночи\tКино\t0:03\t" + (home.path() / "music" / "noch.wav").string() + "\n");

    run = RunKorvane("tracks --favourites --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto favourites = nlohmann::json::parse(run.out);
    // Counted without the filter for our own tracks, so the demo tracks must be absent from the
    // favourites.
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_EQ(favourites[0].at("title"), "Музыка ночи");
}

TEST_F(TracksCommand, RefusesUnknownOrConflictingArguments) {
    EXPECT_EQ(RunKorvane("tracks --loud").exitCode, 2);
    // The option is known but has no search text after it.
    EXPECT_EQ(RunKorvane("tracks --search").exitCode, 2);
    const auto run = RunKorvane("tracks --search a --favourites");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("two views"), std::string::npos) << run.out;
}

} // namespace
