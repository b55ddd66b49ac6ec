/*
 * Checks recordings, records and ghosts by running the game as a child process and comparing what
 * it prints and stores with what the test reads through the game's own classes. Test and child
 * meet only on disk, in the temporary home: preferences have to be saved before a run starts, and
 * the last race's recording is read after it ends. One test replays a race and expects the same
 * result, one follows a record and its ghost over several races, and one feeds the replay option
 * input it must refuse.
 */
#include "Constants/CommonConstants.h"
#include "Constants/PrefsConstants.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/FileHash.h"
#include "PlayerInfo/Ghosts.h"
#include "PlayerInfo/RunRecording.h"
#include "PlayerInfo/TrackRecords.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;
using Korvane::PlayerInfo::Ghosts;
using Korvane::PlayerInfo::RunRecording;
using TestSupport::Fixture;
using TestSupport::RunKorvane;

namespace {

// 90 s with crystals and pillars: the self-driving car taps its lanes all the way.
const std::string kSong = Fixture("song90_44100_stereo.wav");

// A file that cannot be opened gives a JSON null. One that does not parse gives a discarded value
// instead of an exception, because the last argument of parse turns exceptions off.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

struct Race {
    TestSupport::CommandRun run;
    nlohmann::json result;
};

// Runs one race to its end and collects its output and its result. The result file has the same
// name for each race in a home, so the old one is removed first; otherwise a run that wrote
// nothing would appear to have the result of the race before.
Race RaceWith(const TestSupport::TempHome& home, const std::string& args) {
    const fs::path out = home.path() / "result.json";
    fs::remove(out);
    Race race{RunKorvane("--no-render " + args + " --result-json " + out.string() + " --seconds 400"), {}};
    race.result = ReadJson(out);
    return race;
}

// Reduces a result to an array of five numbers, so that two races compare in one expectation. The
// order has to match the list built from the recording in the replay test. A missing field becomes
// -1, but r itself must be an object, since value() throws on a null.
nlohmann::json Judged(const nlohmann::json& r) {
    return {r.value("stars", -1), r.value("scores", -1), r.value("combo", -1), r.value("crystals_collected", -1),
            r.value("max_crystals", -1)};
}

} // namespace

// The parameter is the mode's name as the --mode option takes it.
class RecordedRace : public ::testing::TestWithParam<const char*> {};

// The self-driving car's race, raced again from its recording alone, ends on the same result; the
// replay earns no coins and leaves the records alone.
TEST_P(RecordedRace, ItsReplayEndsOnTheRecordedResult) {
    TestSupport::TempHome home;
    // Raced with an audio-visual offset, replayed on a machine set to none.
    Engine::PlayerPrefs::SetInt(Korvane::Constants::PrefsConstants::prefs_av_offset_ms, 120);
    // The child reads the preferences from disk, so the offset has to be saved before the race
    // starts.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    const Race raced = RaceWith(home, "--level Vega --track " + kSong + " --mode " + GetParam() + " --autoplay");
    ASSERT_EQ(raced.run.exitCode, 0) << raced.run.out;
    ASSERT_TRUE(fs::exists(Ghosts::LastRacePath()));
    // Read into memory now, because the checks after the replay and the spoiled copy both start
    // from this recording.
    const RunRecording recorded = RunRecording::Read(Ghosts::LastRacePath());
    EXPECT_GT(recorded.steering.size(), 3u);
    // The recording names its song by a hash of the file's contents, not only by a path.
    EXPECT_EQ(recorded.track, Engine::HashFileContents(kSong));
    // The preference is in milliseconds and the recording in seconds: 120 becomes 0.12.
    EXPECT_DOUBLE_EQ(recorded.clockOffset, 0.12);
    // With the preference back at 0, the replay can only match if it takes the offset of 0.12 s
    // from the recording.
    Engine::PlayerPrefs::SetInt(Korvane::Constants::PrefsConstants::prefs_av_offset_ms, 0);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    EXPECT_EQ(nlohmann::json({recorded.result.stars, recorded.result.score, recorded.result.combo, recorded.result.crystals,
                              recorded.result.maxCrystals}),
              Judged(raced.result));

    const Race replayed = RaceWith(home, "--replay " + Ghosts::LastRacePath().string());
    ASSERT_EQ(replayed.run.exitCode, 0) << replayed.run.out;
    EXPECT_EQ(Judged(replayed.result), Judged(raced.result));
    EXPECT_EQ(replayed.result["frames"], raced.result["frames"]);
    EXPECT_EQ(replayed.result["pillars_hit"], raced.result["pillars_hit"]);
    EXPECT_EQ(replayed.result["matches_recording"], true);
    EXPECT_EQ(replayed.result["coins_after"], replayed.result["coins_before"]);
    EXPECT_FALSE(replayed.result.contains("record")); // a replay is no race of the player's
    const auto records = Korvane::PlayerInfo::TrackRecords::Load(Korvane::PlayerInfo::TrackRecords::DefaultPath());
    // Still one record with one play after two runs: the race counted and the replay did not.
    ASSERT_EQ(records.All().size(), 1u);
    EXPECT_EQ(records.All()[0].plays, 1);

    // A recording whose result was tampered with is found out.
    RunRecording spoiled = recorded;
    // Written through Write, the changed recording is still well formed, so the game replays it
    // and only the comparison at the end fails. That gives exit code 1, where a file that cannot
    // be used gives 2.
    spoiled.result.score += 2;
    const fs::path spoiledFile = home.path() / "spoiled.run";
    ASSERT_TRUE(spoiled.Write(spoiledFile));
    const Race caught = RaceWith(home, "--replay " + spoiledFile.string());
    EXPECT_EQ(caught.run.exitCode, 1) << caught.run.out;
    EXPECT_NE(caught.run.out.find("not on the recorded"), std::string::npos) << caught.run.out;
    EXPECT_EQ(caught.result["matches_recording"], false);
}

// The mode's name becomes the end of the test's name, as in
// Modes/RecordedRace.ItsReplayEndsOnTheRecordedResult/Hard.
INSTANTIATE_TEST_SUITE_P(Modes, RecordedRace, ::testing::Values("Standard", "Hard"),
                         [](const auto& info) { return std::string(info.param); });

// The first race sets the record and the ghost; the next one races beside that ghost, counts a play
// and, no better, keeps the best; `korvane scores` lists it.
TEST(Records, TheNextRaceHasTheGhostAndCountsAPlay) {
    TestSupport::TempHome home;
    // A damaged records file does not stop the race; it is kept aside and the records start again.
    fs::create_directories(Korvane::PlayerInfo::TrackRecords::DefaultPath().parent_path());
    // The JSON breaks off inside the records array, so it cannot parse. The temporary stream
    // closes at the end of this statement, before the race opens the file.
    std::ofstream(Korvane::PlayerInfo::TrackRecords::DefaultPath()) << "{\"version\": 1, \"records\": [";
    const std::string args = "--level Vega --track " + kSong + " --mode Hard --autoplay";
    const Race first = RaceWith(home, args);
    ASSERT_EQ(first.run.exitCode, 0) << first.run.out;
    EXPECT_NE(first.run.out.find("kept aside"), std::string::npos) << first.run.out;
    // previous_best is null rather than 0 when there was no record to beat.
    EXPECT_EQ(first.result["record"], (nlohmann::json{{"new_best", true}, {"previous_best", nullptr},
                                                      {"best_score", first.result["scores"]}, {"plays", 1}}));
    const std::string hash = Engine::HashFileContents(kSong);
    // A ghost belongs to a pair of track contents and mode, so the path is built from both.
    EXPECT_TRUE(fs::exists(Ghosts::PathOf(hash, Korvane::Constants::CommonConstants::levelArgs_mode_hard)));

    const Race second = RaceWith(home, args);
    ASSERT_EQ(second.run.exitCode, 0) << second.run.out;
    // The ghost is announced with the score of the race it came from, here the first one.
    EXPECT_NE(second.run.out.find("The ghost of a score of " + std::to_string(first.result["scores"].get<int>())),
              std::string::npos)
        << second.run.out;
    EXPECT_EQ(Judged(second.result), Judged(first.result)); // the ghost takes nothing from the race
    // The second race ends on the same score, and an equal score is not a new best: only plays
    // moves, from 1 to 2.
    EXPECT_EQ(second.result["record"], (nlohmann::json{{"new_best", false}, {"previous_best", first.result["scores"]},
                                                       {"best_score", first.result["scores"]}, {"plays", 2}}));

    const auto listed = RunKorvane("scores --json");
    ASSERT_EQ(listed.exitCode, 0) << listed.out;
    const auto scores = nlohmann::json::parse(listed.out, nullptr, false);
    ASSERT_TRUE(scores.is_array() && scores.size() == 1) << listed.out;
    EXPECT_EQ(scores[0]["mode"], "Hard");
    EXPECT_EQ(scores[0]["plays"], 2);
    EXPECT_EQ(scores[0]["best_score"], first.result["scores"]);
    EXPECT_EQ(scores[0]["stars"], first.result["stars"]);
    EXPECT_EQ(scores[0]["track"], hash);
    EXPECT_EQ(scores[0]["path"], kSong);

    // Switched off in the settings: the race has no ghost.
    Engine::PlayerPrefs::SetInt(Korvane::Constants::PrefsConstants::prefs_ghost_on, 0);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    // Five seconds are enough, since only the messages printed while the level starts matter here.
    const auto off = RunKorvane("--no-render " + args + " --seconds 5");
    // Shows that the run got as far as a ready level; without it, the missing ghost message below
    // would prove nothing.
    EXPECT_NE(off.out.find("level ready"), std::string::npos) << off.out;
    EXPECT_EQ(off.out.find("The ghost of a score"), std::string::npos) << off.out;
}

// The files are built from one small valid recording, each differing from it in one respect, so
// that each refusal has a single cause. The game must answer with exit code 2 and name that cause.
TEST(Replay, RefusesFilesItCannotUseSayingWhy) {
    TestSupport::TempHome home;
    const fs::path garbage = home.path() / "garbage.run";
    std::ofstream(garbage) << "not a recording";
    RunRecording made;
    made.track = Engine::HashFileContents(Fixture("click_44100_stereo.wav"));
    made.trackPath = Fixture("click_44100_stereo.wav");
    made.level = "LevelState_Vega";
    made.car = "Car_Default";
    made.mode = Korvane::Constants::CommonConstants::levelArgs_mode_standard;
    made.frameStep = 1.0 / 60.0;
    const fs::path good = home.path() / "good.run";
    // This file is valid in itself. The cases that use it are refused for the arguments given
    // beside it: a different track, or a level when the recording already holds one.
    ASSERT_TRUE(made.Write(good));
    const std::string bytes = made.Encode();
    const fs::path truncated = home.path() / "truncated.run";
    // Cuts the last five bytes, so the start still looks like a recording and the damage has to be
    // found by the checksum.
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() - 5);
    RunRecording elsewhere = made;
    // A proper recording in all but its level name, so it decodes and is refused only when the
    // level is looked up.
    elsewhere.level = "LevelState_Nowhere";
    const fs::path unknownLevel = home.path() / "level.run";
    ASSERT_TRUE(elsewhere.Write(unknownLevel));

    // Each case holds a label for failure messages, the arguments, and a part of the message the
    // game must print.
    const struct {
        const char* what;
        std::string args;
        const char* said;
    } cases[] = {
        {"garbage", "--replay " + garbage.string(), "not a usable race recording"},
        {"truncated", "--replay " + truncated.string(), "checksum"},
        {"missing", "--replay " + (home.path() / "absent.run").string(), "Cannot open"},
        {"another track's file", "--replay " + good.string() + " --track " + kSong, "not the recorded track"},
        {"a level this game lacks", "--replay " + unknownLevel.string(), "not in this game"},
        {"a level of its own", "--replay " + good.string() + " --level Vega", "takes its level and mode"},
    };
    for (const auto& c : cases) {
        const auto run = RunKorvane("--no-render " + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.what << "\n" << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.what << "\n" << run.out;
    }
}
