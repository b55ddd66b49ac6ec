/*
 * Starts the game with different command lines and judges it by its exit code and printed text.
 * Refused arguments end with code 2, a track that cannot be played with code 1, and a normal run
 * with 0. Longer runs are followed through their log lines, which name scenes, states and modes.
 * The language test also reads the stored preferences, which the child process writes to a home
 * shared by both of its runs.
 */
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

using TestSupport::Fixture;
using TestSupport::RunKorvane;

TEST(GameCommandLine, HelpAndVersionAnswerAndExitCleanly) {
    auto help = RunKorvane("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--level THEME"), std::string::npos);
    EXPECT_NE(help.out.find("New_Kyoto"), std::string::npos);
    auto version = RunKorvane("--version");
    EXPECT_EQ(version.exitCode, 0);
    // A search anchored at position 0 that returns 0 means the output starts with this text, so a
    // log line printed before it would fail the test.
    EXPECT_EQ(version.out.rfind("korvane ", 0), 0u);
}

TEST(GameCommandLine, BadArgumentsAreAClearErrorWithExitCodeTwo) {
    struct Case {
        std::string args, message;
    };
    // Each message is looked for as a part of the output, so surrounding text may change. The seed
    // cases sit at the edges of 32 unsigned bits: 4294967295 is the largest value, 4294967296 the
    // first one refused, and "12x" shows that trailing characters are not dropped.
    std::vector<Case> cases{
        {"--headless --level Nowhere --mode Standard", "Unknown level theme 'Nowhere'"},
        {"--headless --level Vega --mode Sideways", "Unknown mode 'Sideways'"},
        {"--mode Free", "--track and --mode need --level"},
        {"--seconds -3", "--seconds needs a positive number"},
        {"--frobnicate", "Unknown option '--frobnicate'"},
        {"frobnicate", "Unknown command 'frobnicate'"},
        {"--headless --screenshot /tmp/x.png", "--screenshot needs --seconds, --frames or --at"},
        {"--at 3 --level Vega", "--at needs --screenshot OUT.png and --level THEME"},
        {"--favourites", "--favourites, --folder and --radio-count need --radio"},
        {"--radio --favourites --folder /tmp", "--favourites and --folder cannot go together"},
        {"--radio --track song.mp3", "--radio chooses its own tracks"},
        {"--radio --radio-count 2.5", "--radio-count needs a whole number of tracks"},
        {"--radio --folder /no/such/folder --no-render", "--folder /no/such/folder is not a folder"},
        {"--seed -1", "--seed needs a whole number from 0 to 4294967295"},
        {"--seed 4294967296", "--seed needs a whole number from 0 to 4294967295"},
        {"--seed 12x", "--seed needs a whole number from 0 to 4294967295"},
        {"--language Klingon", "Unknown language 'Klingon'. Languages: English, Russian"},
    };
    // A theme that is known but not built yet, while there is one.
    Korvane::Content::RegisterAll();
    // Takes the first theme with no level state template. When every theme has one, no case is
    // added and the fixed list runs alone.
    for (const auto& theme : Korvane::Content::Themes())
        if (theme.levelStateTemplate.empty()) {
            cases.push_back({"--headless --level " + theme.name + " --seconds 1", "the " + theme.name + " theme is not built yet"});
            break;
        }
    for (const Case& c : cases) {
        auto run = RunKorvane(c.args);
        // Expectations, not assertions, so one failing case does not hide the ones after it; the
        // arguments are printed to tell them apart.
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
    }
}

TEST(GameCommandLine, AHeadlessLevelRunGoesThroughTheMenuIntoTheLevelAndLogsTheHandOffs) {
    // The mode is given in lower case here, and the last hand-off below shows that it selects
    // LevelMode_Hard.
    auto run = RunKorvane("--headless --level Vega --track " + Fixture("click_44100_stereo.wav") +
                          " --mode hard --seconds 2");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> handOffs{
        "Loading menu scene StartMenu",
        "Menu scene StartMenu connected",
        "Choosing LevelState_Vega",
        "unloading menu scene StartMenu",
        "Menu scene unloaded; entering level state LevelState_Vega",
        "Level scene Level_Vega connected",
        "Level set up in mode LevelMode_Hard",
    };
    // Each search starts where the previous line was found, so a line that appears only earlier in
    // the log fails as out of order.
    std::size_t at = 0;
    for (auto& line : handOffs) {
        auto found = run.out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << run.out;
        at = found;
    }
    // Two seconds make 120 frames, a fixed 60 per second however fast the machine is.
    EXPECT_NE(run.out.find("Ran 120 frames"), std::string::npos) << run.out;
}

TEST(GameCommandLine, FramesRunsExactlyThatManyFrames) {
    // One frame is the smallest run, and 61 is one past a full second, so rounding to whole
    // seconds would show.
    for (int frames : {1, 7, 61}) {
        auto run = RunKorvane("--headless --frames " + std::to_string(frames));
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("Ran " + std::to_string(frames) + " frames"), std::string::npos) << run.out;
    }
}

TEST(GameCommandLine, AnUnplayableTrackEndsAHeadlessLevelRunWithItsMessage) {
    auto run = RunKorvane("--headless --level Vega --track /no/such/file.mp3 --seconds 5");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // The message names the track by its file name without folder or extension: /no/such/file.mp3
    // becomes "file". The code is 1 and not 2, since the arguments themselves are well formed.
    EXPECT_NE(run.out.find("korvane: \"file\" cannot be played: the file does not exist."), std::string::npos)
        << run.out;
}

// The interface follows a Russian system on a first start (and keeps that choice), while what the
// command line prints stays English; --language chooses and keeps another language.
TEST(GameCommandLine, ARussianFirstStartIsKeptAndTheCommandLineStaysEnglish) {
    // Has to outlive both runs: the second must find the language that the first one stored.
    TestSupport::TempHome home;
    auto run = RunKorvane("--headless --level Vega --track /no/such/file.mp3 --seconds 5", "LC_ALL=ru_RU.UTF-8");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("korvane: \"file\" cannot be played: the file does not exist."), std::string::npos) << run.out;
    // The child process wrote the preferences, so this process has to read them again before it
    // looks.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Language"), "Russian");
    // The system is still Russian and so is the stored choice, so English here shows that the
    // option wins over both.
    run = RunKorvane("--language English --headless --frames 2", "LC_ALL=ru_RU.UTF-8");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Language"), "English");
}

TEST(GameCommandLine, AutoplayRunsTheLevelWithTheCarSteeringItself) {
    auto run = RunKorvane("--no-render --level Vega --track " + Fixture("click_44100_stereo.wav") +
                          " --seconds 3 --autoplay");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Autoplay: the car steers itself"), std::string::npos) << run.out;
    // No mode is given, so this also pins the default, LevelMode_Standard.
    EXPECT_NE(run.out.find("Level set up in mode LevelMode_Standard"), std::string::npos) << run.out;
}
