#include "Support/RunKorvane.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include "Synth/Fixtures.h"
#include "Synth/Pcm.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using TestSupport::RunKorvane;

namespace {

// A click track of `seconds` with a click every `every` seconds: short, but a whole level.
void WriteClicks(const std::filesystem::path& file, double seconds, double every) {
    std::vector<double> clicks;
    for (double t = 0.5; t < seconds - 0.3; t += every) clicks.push_back(t);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(Synth::WriteWav(Synth::Fixtures::ClickTrack(22050, 1, seconds, clicks, {}), file.string()));
}

struct RadioRun {
    TestSupport::CommandRun run;
    nlohmann::json results;
};

// `frameStep`: frames of 4 ms rather than 16.7 make a short race last long enough in wall time for
// the worker to prepare the next track on a loaded machine, as a race in real time always does.
RadioRun Radio(const std::filesystem::path& folder, int count, const TestSupport::TempHome& home,
               const char* frameStep = "0.0166667") {
    const auto out = home.path() / "radio.json";
    RadioRun r;
    r.run = RunKorvane("--radio --folder " + folder.string() + " --radio-count " + std::to_string(count) +
                       " --no-render --frame-step " + frameStep + " --autoplay --result-json " + out.string() + " --seconds 200");
    if (std::ifstream in(out); in) r.results = nlohmann::json::parse(in);
    return r;
}

// Where `text` first appears in the run's output, or npos.
std::size_t At(const std::string& out, const std::string& text) { return out.find(text); }

} // namespace

// Three short tracks raced back to back in one process, each to its end screen with its coins paid,
// each track once; the next one is decoded and analysed while the one before is raced.
TEST(RadioEndToEnd, ThreeTracksRaceBackToBackEachPreparedDuringTheRaceBefore) {
    TestSupport::TempHome home;
    const auto music = home.path() / "music";
    WriteClicks(music / "first.wav", 11, 0.6);
    WriteClicks(music / "second.wav", 13, 0.5);
    WriteClicks(music / "deeper" / "third.wav", 12, 0.7);
    const RadioRun r = Radio(music, 3, home, "0.004");
    ASSERT_EQ(r.run.exitCode, 0) << r.run.out;
    ASSERT_TRUE(r.results.is_array()) << r.run.out;
    ASSERT_EQ(r.results.size(), 3u) << r.results.dump(2);

    std::set<std::string> tracks;
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < r.results.size(); ++i) {
        const auto& result = r.results[i];
        tracks.insert(result["track"].get<std::string>());
        titles.push_back(std::filesystem::path(result["track"].get<std::string>()).stem().string());
        EXPECT_EQ(result["mode"], "LevelMode_Standard");
        EXPECT_GT(result["max_crystals"].get<int>(), 3) << result.dump();
        EXPECT_TRUE(result["coins_saved"].get<bool>());
        EXPECT_EQ(result["coins_after"].get<int>() - result["coins_before"].get<int>(),
                  result["scores"].get<int>() + result["combo"].get<int>());
        if (i > 0) {
            EXPECT_EQ(result["coins_before"], r.results[i - 1]["coins_after"]) << "one record for the whole radio";
        }
        if (i + 1 < r.results.size()) {
            EXPECT_TRUE(result["next_track_ready"].get<bool>()) << result.dump();
        } else {
            EXPECT_TRUE(result["next_track_ready"].is_null()) << "nothing is prepared past the last track";
        }
    }
    EXPECT_EQ(tracks.size(), 3u) << "each track once before any repeats";

    // The log's order: the next track prepared before the race before it reached its end screen.
    for (std::size_t i = 0; i + 1 < titles.size(); ++i) {
        const std::size_t prepared = At(r.run.out, "Prepared \"" + titles[i + 1] + "\"");
        const std::size_t ended = At(r.run.out, "Radio: \"" + titles[i] + "\" reached its end screen");
        ASSERT_NE(prepared, std::string::npos) << r.run.out;
        ASSERT_NE(ended, std::string::npos) << r.run.out;
        EXPECT_LT(prepared, ended) << titles[i + 1] << " was not ready when " << titles[i] << " ended\n" << r.run.out;
    }
    EXPECT_NE(At(r.run.out, "Level analysis made ahead"), std::string::npos) << "the next levels took the prepared analysis";
}

// Files the list holds but nobody can race are skipped with their reasons, and the radio goes on.
TEST(RadioEndToEnd, UnplayableTracksAreSkippedAndTheRadioGoesOn) {
    TestSupport::TempHome home;
    const auto music = home.path() / "music";
    WriteClicks(music / "good.wav", 11, 0.6);
    TestSupport::WriteWav(music / "silent.wav", 22050, 0);          // no samples at all
    TestSupport::WriteWav(music / "blip.wav", 22050, 22050 / 2);   // half a second: too short to build
    // Two races: a second one of the only good track comes only after the round with both others.
    const RadioRun r = Radio(music, 2, home);
    ASSERT_EQ(r.run.exitCode, 0) << r.run.out;
    ASSERT_EQ(r.results.size(), 2u) << r.run.out;
    for (const auto& result : r.results) EXPECT_EQ(std::filesystem::path(result["track"].get<std::string>()).filename(), "good.wav");
    EXPECT_NE(At(r.run.out, "\"silent\" cannot be played: it contains no audio samples. Skipping it."), std::string::npos) << r.run.out;
    EXPECT_NE(At(r.run.out, "\"blip\" cannot be played: this track is too short to race"), std::string::npos) << r.run.out;
}

TEST(RadioEndToEnd, WithNothingPlayableItGoesBackToTheMenuWithAMessage) {
    TestSupport::TempHome home;
    const auto music = home.path() / "music";
    TestSupport::WriteWav(music / "silent.wav", 22050, 0);
    TestSupport::WriteWav(music / "blip.wav", 22050, 22050 / 2);
    const RadioRun r = Radio(music, 3, home);
    EXPECT_EQ(r.run.exitCode, 1) << r.run.out;
    EXPECT_NE(At(r.run.out, "korvane: None of the radio's tracks can be played."), std::string::npos) << r.run.out;

    const auto empty = home.path() / "empty";
    std::filesystem::create_directories(empty);
    const RadioRun none = Radio(empty, 3, home);
    EXPECT_EQ(none.run.exitCode, 1) << none.run.out;
    EXPECT_NE(At(none.run.out, "The radio has no tracks to play in"), std::string::npos) << none.run.out;
}
