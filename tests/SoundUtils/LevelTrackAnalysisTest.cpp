/*
 * Runs the track analysis on synthesised sound whose click times are known, and compares the beats
 * it finds with those times. Rows of the beat map are turned back into seconds and matched in both
 * directions, so missed and invented beats both fail. Silence, a track shorter than one window,
 * and a file compared with its in-memory samples cover the remaining paths.
 */
#include "SoundUtils/LevelTrackAnalysis.h"

#include "Support/TempHome.h"
#include "Synth/Fixtures.h"
#include "Synth/Pcm.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using SoundUtils::LevelTrackAnalysis;

// A positive entry in the beat map is a beat and zero is none; the row index, the row count and
// the track length together give its time in seconds.
std::vector<double> BeatTimes(const LevelTrackAnalysis& a, const SoundUtils::PcmData& pcm) {
    std::vector<double> times;
    for (std::size_t i = 0; i < a.beatmap.size(); ++i)
        if (a.beatmap[i] > 0) times.push_back(LevelTrackAnalysis::BeatTimeSec(i, a.beatmap.size(), pcm.LengthMs() / 1000.0));
    return times;
}

// An empty list yields 1e9, so a click with no beats at all fails the tolerance check instead of
// passing unnoticed.
double Nearest(const std::vector<double>& from, double t) {
    double best = 1e9;
    for (double f : from) best = std::min(best, std::fabs(f - t));
    return best;
}

struct ClickCase {
    int rate;
    int channels;
};

class ClickTrackBeats : public ::testing::TestWithParam<ClickCase> {};

// Each click of the first channel is found within about one window hop, nothing else is: the
// second channel's clicks, between them, are not.
TEST_P(ClickTrackBeats, FoundAtTheFirstChannelsClicks) {
    const auto [rate, channels] = GetParam();
    const std::vector<double> clicks = Synth::Fixtures::ClickTimes();
    const Synth::Pcm pcm = Synth::Fixtures::ClickTrack(rate, channels, Synth::Fixtures::kClickTrackSeconds, clicks,
                                                       Synth::Fixtures::RightClickTimes());
    const SoundUtils::PcmData view{pcm.samples, pcm.sampleRate, pcm.channels};
    const LevelTrackAnalysis a = LevelTrackAnalysis::Analyze(view);

    // Two rows come from each whole 2048 frames. The integer division must come first, so that a
    // partial block at the end adds no row.
    ASSERT_EQ(a.rows, static_cast<std::size_t>(pcm.Frames() / 2048 * 2));
    ASSERT_EQ(a.beatmap.size(), a.rows);
    EXPECT_EQ(a.amplitudes.size(), static_cast<std::size_t>(32 * Synth::Fixtures::kClickTrackSeconds));
    const std::vector<double> beats = BeatTimes(a, view);
    // One and a half hops of 1024 frames: about 70 ms at 22050 Hz, 35 ms at 44100 Hz and 16 ms at
    // 96000 Hz.
    const double tolerance = 1.5 * 1024.0 / rate;
    for (double c : clicks) EXPECT_LE(Nearest(beats, c), tolerance) << "click at " << c << " s";
    // The reverse check catches extra beats, including those that the second channel's clicks
    // would cause if they leaked into the analysis.
    for (double b : beats) EXPECT_LE(Nearest(clicks, b), tolerance) << "beat at " << b << " s";
    // A click may show up in more than one row, so up to two beats per click are accepted.
    EXPECT_LE(beats.size(), 2 * clicks.size());
}

INSTANTIATE_TEST_SUITE_P(Rates, ClickTrackBeats,
                         ::testing::Values(ClickCase{22050, 1}, ClickCase{44100, 1}, ClickCase{44100, 2},
                                           ClickCase{48000, 2}, ClickCase{96000, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.rate) + (info.param.channels == 1 ? "_mono" : "_stereo");
                         });

TEST(LevelTrackAnalysis, SilenceHasNoBeats) {
    const Synth::Pcm pcm = Synth::Fixtures::Silence(44100, 2, 44100 * 3);
    const LevelTrackAnalysis a = LevelTrackAnalysis::Analyze({pcm.samples, pcm.sampleRate, pcm.channels});
    // 132300 frames hold 64 whole blocks of 2048, and two rows each make 128.
    EXPECT_EQ(a.beatmap.size(), 128u);
    for (float b : a.beatmap) ASSERT_EQ(b, 0.0f);
    for (float v : a.amplitudes) ASSERT_EQ(v, 0.0f);
}

TEST(LevelTrackAnalysis, ATrackShorterThanAWindowHasNoRowsAndNoBeats) {
    // 1500 frames are less than one 2048-frame window, yet at 44100 Hz they last long enough for
    // one amplitude value.
    const Synth::Pcm pcm = Synth::Fixtures::Silence(44100, 1, 1500);
    const LevelTrackAnalysis a = LevelTrackAnalysis::Analyze({pcm.samples, pcm.sampleRate, pcm.channels});
    EXPECT_EQ(a.rows, 0u);
    EXPECT_TRUE(a.beatmap.empty());
    EXPECT_EQ(a.amplitudes.size(), 1u); // trunc(32 * 0.034)
}

// The level analyses its track's file as it decodes it; that gives what the decoded samples give.
TEST(LevelTrackAnalysis, AFileAnalysesLikeItsDecodedSamples) {
    const TestSupport::TempHome home;
    const Synth::Pcm pcm = Synth::Fixtures::ClickTrack(48000, 2, 4.0, Synth::Fixtures::ClickTimes(), {});
    const std::string file = (home.path() / "clicks.wav").string();
    ASSERT_TRUE(Synth::WriteWav(pcm, file));
    const std::optional<LevelTrackAnalysis> fromFile = LevelTrackAnalysis::AnalyzeFile(file);
    ASSERT_TRUE(fromFile);
    const LevelTrackAnalysis direct = LevelTrackAnalysis::Analyze({pcm.samples, pcm.sampleRate, pcm.channels});
    EXPECT_EQ(fromFile->rows, direct.rows);
    EXPECT_EQ(fromFile->amplitudes, direct.amplitudes);
    EXPECT_EQ(fromFile->beatmap, direct.beatmap);
    // A file that cannot be opened gives an empty optional, not an empty analysis.
    EXPECT_FALSE(LevelTrackAnalysis::AnalyzeFile((home.path() / "missing.wav").string()));
}

TEST(LevelTrackAnalysis, ASixtySecondTrackHas2582Rows) {
    // 2646000 / 2048 truncates to 1291, and doubling gives 2582; doubling before the division
    // would give 2583.
    EXPECT_EQ(LevelTrackAnalysis::SpectrogramCount(44100 * 60), 2582);
}

} // namespace
