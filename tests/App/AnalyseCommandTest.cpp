/*
 * Runs the `analyse` command as a child process on fixture tracks and checks its exit code and
 * printed report, as JSON and as text. The expected lengths, row counts and amplitude counts
 * follow from the number of samples in each fixture. Beat times are compared with the click times
 * listed in fixtures.json.
 */
#include "Support/RunKorvane.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using TestSupport::CommandRun;
using TestSupport::Fixture;
using TestSupport::RunKorvane;

std::vector<double> ManifestClickTimes() {
    // A missing file or key throws here, which fails the test instead of leaving it with no clicks
    // to compare.
    std::ifstream in(Fixture("fixtures.json"));
    return nlohmann::json::parse(in).at("click_times").get<std::vector<double>>();
}

// Through a lossy format end to end: the MP3's beats are at the click track's clicks.
TEST(AnalyseCommand, JsonReportOfAClickTrack) {
    const CommandRun run = RunKorvane("analyse " + Fixture("click_44100_stereo.mp3") + " --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json r = nlohmann::json::parse(run.out);
    EXPECT_EQ(r.at("sample_rate"), 44100);
    EXPECT_EQ(r.at("channels"), 2);
    EXPECT_EQ(r.at("length_pcm"), 463050); // 10.5 s
    EXPECT_EQ(r.at("length_ms"), 10500);
    EXPECT_EQ(r.at("spectrogram_rows"), 452); // trunc(463050 / 2048) * 2
    EXPECT_EQ(r.at("amplitudes"), 336);       // 32 per second
    // Timings depend on the machine, so only their presence and sign are checked.
    EXPECT_GE(r.at("decode_ms").get<double>(), 0.0);
    EXPECT_GE(r.at("analyse_ms").get<double>(), 0.0);

    const std::vector<double> clicks = ManifestClickTimes();
    const auto& beats = r.at("beats");
    // More beats than clicks are fine; what matters below is that each click has one close by.
    ASSERT_GE(beats.size(), clicks.size());
    for (const auto& beat : beats) {
        // The 452 rows are spread evenly over the 10.5 s, with index 0 at the start and index 451
        // at the end, so one step is about 0.0233 s.
        EXPECT_NEAR(beat.at("time").get<double>(), 10.5 * beat.at("index").get<double>() / 451.0, 1e-9);
        EXPECT_GT(beat.at("strength").get<double>(), 0.01);
    }
    for (double click : clicks) {
        double nearest = 1e9;
        for (const auto& beat : beats) nearest = std::min(nearest, std::fabs(beat.at("time").get<double>() - click));
        // The tolerance is about one and a half row steps of 0.0233 s.
        EXPECT_LT(nearest, 0.035) << "no beat at the click at " << click << " s";
    }
}

TEST(AnalyseCommand, TextReportNamesEveryFigure) {
    const CommandRun run = RunKorvane("analyse " + Fixture("click_22050_mono.wav"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The same 10.5 s at half the rate: 231525 / 2048 truncates to 113, doubled to 226 rows, while
    // the amplitudes stay at 32 per second, so 336.
    for (const char* line : {"sample rate: 22050 Hz\n", "channels: 1\n", "length_pcm: 231525\n", "length: 10500 ms\n",
                             "spectrogram rows: 226\n", "amplitudes: 336\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;
    EXPECT_NE(run.out.find("  beat "), std::string::npos);
    EXPECT_NE(run.out.find("decode: "), std::string::npos);
    EXPECT_NE(run.out.find("analyse: "), std::string::npos);
}

TEST(AnalyseCommand, ATrackShorterThanAWindowHasNoRowsAndNoBeats) {
    const CommandRun run = RunKorvane("analyse " + Fixture("short_44100_mono.wav") + " --json");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json r = nlohmann::json::parse(run.out);
    EXPECT_EQ(r.at("length_pcm"), 1500);
    // 1500 / 2048 truncates to 0, and without rows there can be no beats; the command still
    // succeeds.
    EXPECT_EQ(r.at("spectrogram_rows"), 0);
    EXPECT_TRUE(r.at("beats").empty());
}

TEST(AnalyseCommand, UnreadableFilesAndBadArguments) {
    const CommandRun missing = RunKorvane("analyse /nonexistent/track.mp3");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.out.find("cannot read '/nonexistent/track.mp3'"), std::string::npos) << missing.out;
    // This file exists and can be read but holds no audio, which gives the same code 1 as a
    // missing one. Code 2 is for a wrong number of tracks, none or two.
    const CommandRun notAudio = RunKorvane("analyse " + Fixture("fixtures.json") + " --json");
    EXPECT_EQ(notAudio.exitCode, 1);
    EXPECT_EQ(RunKorvane("analyse").exitCode, 2);
    EXPECT_EQ(RunKorvane("analyse a.mp3 b.mp3").exitCode, 2);
}

} // namespace
