#include "Support/RunKorvane.h"
#include "Support/Shell.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using TestSupport::RunKorvane;
namespace fs = std::filesystem;

namespace {

std::string DemoTrack() { return std::string(KORVANE_BUILD_ASSETS_DIR) + "/music/neon-drift.ogg"; }
// A ten-second click track: a whole race that pays coins, quickly.
std::string ShortTrack() { return TestSupport::Fixture("click_44100_stereo.wav"); }

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs a shell script that starts the game (as $K, headless drivers, the test's home) and prints
// what the script echoes; the script itself never fails the call.
std::string Script(const std::string& body) {
    return TestSupport::Shell("export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy; K=" +
                              std::string(KORVANE_BINARY) + "; " + body + " ; true");
}

struct SignalCase {
    const char* name;
    const char* options;
    const char* signal;
    int exitCode;
};

class StopSignal : public ::testing::TestWithParam<SignalCase> {};

// Without a window nobody reads quit events: the signal itself must end the run, and say it failed.
TEST_P(StopSignal, EndsTheRunAtOnceWithANonZeroCode) {
    const SignalCase& c = GetParam();
    TestSupport::TempHome home;
    // The signal goes once the race runs (a background job starts with SIGINT ignored until the game
    // installs its handler); `timeout` turns a run that does not stop into a failure, not a hang.
    const std::string log = (home.path() / "run.log").string();
    auto out = Script("timeout 120 $K " + std::string(c.options) + " --level Vega --track " + DemoTrack() +
                      " --seconds 100000 --frame-step 0.0001 >" + log + " 2>&1 & pid=$!; for i in $(seq 600); do grep -q "
                      "'Level set up' " + log + " && break; sleep 0.1; done; kill -" + c.signal +
                      " $pid; start=$(date +%s); wait $pid; echo code=$? took=$(( $(date +%s) - start ))");
    EXPECT_NE(out.find("code=" + std::to_string(c.exitCode)), std::string::npos) << out;
    auto took = std::stoi(out.substr(out.find("took=") + 5));
    EXPECT_LE(took, 20) << out; // the run was asked for 100000 s; a loaded machine may take a moment
}

INSTANTIATE_TEST_SUITE_P(Runs, StopSignal,
                         ::testing::Values(SignalCase{"NoRenderTerm", "--no-render", "TERM", 143},
                                           SignalCase{"NoRenderInterrupt", "--no-render", "INT", 130},
                                           SignalCase{"HeadlessTerm", "--headless", "TERM", 143}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileInput, APipeGivenAsTheTrackIsRefusedWithoutWaitingOnIt) {
    TestSupport::TempHome home;
    const fs::path pipe = home.path() / "track.mp3";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto run = RunKorvane("--no-render --level Vega --track " + Quoted(pipe) + " --seconds 30");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("cannot be played: it is not a regular file."), std::string::npos) << run.out;
}

TEST(HostileInput, ACommandLineAskingForTheImpossibleIsRefusedBeforeItStarts) {
    TestSupport::TempHome home;
    auto unwritable = RunKorvane("--no-render --level Vega --result-json /no/such/folder/out.json");
    EXPECT_EQ(unwritable.exitCode, 2) << unwritable.out;
    EXPECT_NE(unwritable.out.find("cannot write a file at /no/such/folder/out.json"), std::string::npos) << unwritable.out;
    auto pastTheEnd = RunKorvane("--screenshot " + Quoted(home.path() / "x.png") + " --level Vega --track " + DemoTrack() +
                                 " --at 500");
    EXPECT_EQ(pastTheEnd.exitCode, 2) << pastTheEnd.out;
    EXPECT_NE(pastTheEnd.out.find("past the end of the track"), std::string::npos) << pastTheEnd.out;
    EXPECT_FALSE(fs::exists(home.path() / "x.png"));
}

// A name from an old disk: the race runs to its end and the result is valid JSON.
TEST(HostileInput, ATrackWhoseNameIsNotUtf8RacesToItsResult) {
    TestSupport::TempHome home;
    const fs::path track = home.path() / "caf\xE9.wav";
    fs::copy_file(ShortTrack(), track);
    const fs::path out = home.path() / "result.json";
    auto run = RunKorvane("--no-render --level Vega --autoplay --track " + Quoted(track) + " --result-json " + Quoted(out) +
                          " --seconds 400");
    ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
    std::ifstream in(out);
    auto result = nlohmann::json::parse(in);
    EXPECT_EQ(result["track"], (home.path() / "caf\xEF\xBF\xBD.wav").string());
    EXPECT_TRUE(result["coins_saved"].get<bool>());
}

// A disk that takes no more bytes (here: a file-size limit of zero): the coins cannot be stored,
// and the run says so instead of reporting success.
TEST(HostileInput, AFullDiskFailsTheRaceLoudlyAndLeavesNoEmptyBackup) {
    TestSupport::TempHome home;
    const fs::path record = home.path() / "record.json";
    std::ofstream(record) << R"({"coins": 50})";
    ASSERT_EQ(RunKorvane("save --import " + Quoted(record)).exitCode, 0);
    auto out = Script("(ulimit -f 0; $K --no-render --level Vega --autoplay --track " + ShortTrack() +
                      " --seconds 400 --result-json " + Quoted(home.path() / "r.json") + " 2>&1; echo code=$?)");
    EXPECT_NE(out.find("code=1"), std::string::npos) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    EXPECT_NE(out.find("\"coins_saved\": false"), std::string::npos);
    auto import = Script("(ulimit -f 0; $K save --import " + Quoted(record) + " 2>&1; echo code=$?)");
    EXPECT_NE(import.find("code=1"), std::string::npos) << import;
    for (const auto& e : fs::recursive_directory_iterator(home.path() / "data"))
        if (e.is_regular_file() && e.path().filename() != ".lock") {
            EXPECT_GT(fs::file_size(e.path()), 0u) << e.path();
        }
}

TEST(HostileInput, SaveCommandsHandleOddPlaces) {
    TestSupport::TempHome home;
    // A home that cannot be written still names its save.
    auto path = TestSupport::Shell("KORVANE_HOME=/proc/korvane-nowhere " + std::string(KORVANE_BINARY) + " save --path");
    EXPECT_EQ(path, "/proc/korvane-nowhere/data/playerData.data\n");

    const fs::path record = home.path() / "record.json";
    std::ofstream(record) << R"({"coins": 50})";
    ASSERT_EQ(RunKorvane("save --import " + Quoted(record)).exitCode, 0);
    const fs::path save = home.path() / "data" / "playerData.data";
    auto ontoItself = RunKorvane("save --export " + Quoted(save));
    EXPECT_EQ(ontoItself.exitCode, 1) << ontoItself.out;
    EXPECT_NE(ontoItself.out.find("is the save itself"), std::string::npos) << ontoItself.out;

    auto folder = RunKorvane("save --import " + Quoted(home.path()));
    EXPECT_EQ(folder.exitCode, 1) << folder.out;
    EXPECT_NE(folder.out.find("is a folder, not a file"), std::string::npos) << folder.out;

    // A pipe where the save should be is kept aside, not waited on.
    fs::remove(save);
    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    auto pipe = Script("timeout 20 $K save --export " + Quoted(home.path() / "out.json") + " 2>&1; echo code=$?");
    EXPECT_NE(pipe.find("code=1"), std::string::npos) << pipe;
    EXPECT_FALSE(fs::exists(save));
}

// Parallel races on one home each pay their coins; none is lost to another's save.
TEST(HostileInput, RacesRunTogetherOnOneHomeKeepEveryCoin) {
    TestSupport::TempHome home;
    std::string script;
    for (int i = 0; i < 3; ++i)
        script += "$K --no-render --level Vega --autoplay --track " + ShortTrack() + " --seconds 400 --result-json " +
                  Quoted(home.path() / ("r" + std::to_string(i) + ".json")) + " >/dev/null 2>&1 & ";
    Script(script + "wait");
    long paid = 0;
    for (int i = 0; i < 3; ++i) {
        std::ifstream in(home.path() / ("r" + std::to_string(i) + ".json"));
        ASSERT_TRUE(in) << i;
        auto r = nlohmann::json::parse(in);
        paid += r["coins_after"].get<long>() - r["coins_before"].get<long>();
    }
    EXPECT_GT(paid, 0);
    const fs::path exported = home.path() / "save.json";
    ASSERT_EQ(RunKorvane("save --export " + Quoted(exported)).exitCode, 0);
    std::ifstream in(exported);
    EXPECT_EQ(nlohmann::json::parse(in)["coins"].get<long>(), paid);
}

} // namespace
