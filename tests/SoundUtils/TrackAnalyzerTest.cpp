#include "SoundUtils/TrackAnalyzer.h"

#include "MathUtils/FFT.h"

#include <cmath>
#include <complex>
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace {

using SoundUtils::PcmData;
using SoundUtils::TrackAnalyzer;
using Windowing = TrackAnalyzer::FFTWindowing;

PcmData View(const std::vector<std::int16_t>& samples, int rate, int channels) { return {samples, rate, channels}; }

std::vector<std::int16_t> Ramp(std::size_t frames, int channels) {
    std::vector<std::int16_t> v(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            v[i * channels + c] = static_cast<std::int16_t>(((i * 37 + 11 * c) % 2000) - 1000 + 3000 * c);
    return v;
}

struct Result {
    TrackAnalyzer::Spectrogram spectrogram;
    std::vector<float> amplitudes;
};

Result Analyze(const PcmData& pcm, int fftSize, int count, int perSec, Windowing windowing = Windowing::Magic) {
    Result r;
    TrackAnalyzer::AnalyzeTrack(pcm, fftSize, windowing, count, perSec, r.spectrogram, r.amplitudes);
    return r;
}

TEST(TrackAnalyzer, SoundShorterThanAWindowGetsNoRowsAndZeroAmplitudes) {
    const std::vector<std::int16_t> samples = Ramp(2000, 1); // 90 ms at 22.05 kHz
    const PcmData pcm = View(samples, 22050, 1);
    const Result r = Analyze(pcm, 2048, static_cast<int>(pcm.Frames() / 2048) * 2, 32);
    EXPECT_TRUE(r.spectrogram.empty());
    ASSERT_EQ(r.amplitudes.size(), 2u); // trunc(32 * 0.09)
    EXPECT_EQ(r.amplitudes, (std::vector<float>{0.0f, 0.0f}));
}

// The DC bin of a window is the mean rectified sample, which shows where the window sits.
TEST(TrackAnalyzer, TwoWindowsSitAtTheStartAndAtTheEnd) {
    std::vector<std::int16_t> samples(100, 8192); // 0.25
    for (std::size_t i = 8; i < 92; ++i) samples[i] = 16384;
    for (std::size_t i = 92; i < 100; ++i) samples[i] = -4096; // 0.125 once rectified
    const Result r = Analyze(View(samples, 1000, 1), 8, 2, 32);
    ASSERT_EQ(r.spectrogram.size(), 2u);
    ASSERT_EQ(r.spectrogram[0].size(), 4u);
    EXPECT_FLOAT_EQ(r.spectrogram[0][0], 0.25f);
    EXPECT_FLOAT_EQ(r.spectrogram[1][0], 0.125f);
}

TEST(TrackAnalyzer, StereoIsAnalysedFromTheFirstChannelOnly) {
    const std::vector<std::int16_t> stereo = Ramp(6000, 2);
    std::vector<std::int16_t> left(6000);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    const Result a = Analyze(View(stereo, 8000, 2), 256, 40, 32);
    const Result b = Analyze(View(left, 8000, 1), 256, 40, 32);
    EXPECT_EQ(a.spectrogram, b.spectrogram);
    EXPECT_EQ(a.amplitudes, b.amplitudes);
}

TEST(TrackAnalyzer, TheWindowingArgumentChangesNothing) {
    const std::vector<std::int16_t> samples = Ramp(5000, 1);
    const Result none = Analyze(View(samples, 8000, 1), 512, 12, 32, Windowing::None);
    const Result hamming = Analyze(View(samples, 8000, 1), 512, 12, 32, Windowing::Hamming);
    EXPECT_EQ(none.spectrogram, hamming.spectrogram);
}

// Many batches of 31 reuse the buffers; every row must still be its own window's spectrum. Each
// window sits on a stretch of its own constant level c: its spectrum (the transform scaled by
// 1 / fftSize) is c in bin 0 and nothing elsewhere.
TEST(TrackAnalyzer, EveryRowIsTheSpectrumOfItsOwnWindowAcrossBatches) {
    const int fft = 256, count = 100, spacing = 1000;
    // Windows start every `spacing` samples; the last, clamped to the end, 255 samples early.
    std::vector<std::int16_t> samples(std::size_t(spacing * (count - 1) + 1), 0);
    auto level = [](int i) { return std::int16_t(i % 2 ? 300 * (i + 1) : -300 * (i + 1)); }; // rectified: the sign goes
    for (int i = 0; i < count; ++i)
        for (int j = spacing * i - 300; j < spacing * i + fft + 100; ++j)
            if (j >= 0 && j < int(samples.size())) samples[std::size_t(j)] = level(i);
    const Result r = Analyze(View(samples, 8000, 1), fft, count, 32);
    ASSERT_EQ(r.spectrogram.size(), std::size_t(count));
    for (int i : {0, 30, 31, 62, 93, 99}) {
        EXPECT_NEAR(r.spectrogram[i][0], 300.0f * float(i + 1) / 32768.0f, 1e-6f) << "row " << i;
        for (int k = 1; k < fft / 2; ++k) ASSERT_NEAR(r.spectrogram[i][k], 0.0f, 1e-6f) << "row " << i << " bin " << k;
    }
}

// Every bin is the correctly rounded sqrt(re * re + im * im) of the transform, with no fused
// multiply-add and no lane mixed up, whichever vector path the processor takes (a four-point
// transform's row of two takes the scalar loop).
TEST(TrackAnalyzer, RowsAreTheExactMagnitudesOfTheTransform) {
    for (const int fft : {4, 1024}) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(fft));
        std::uint32_t state = 12345u;
        for (auto& s : samples) {
            state = state * 1664525u + 1013904223u;
            s = static_cast<std::int16_t>(state >> 16);
        }
        std::vector<std::complex<float>> window(samples.size());
        for (std::size_t j = 0; j < samples.size(); ++j)
            window[j] = {std::fabs(static_cast<float>(samples[j]) * (1.0f / 32768.0f)), 0.0f};
        MathUtils::FFT::CalculateFFT(window);
        std::vector<float> expected(static_cast<std::size_t>(fft / 2));
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const float re = window[k].real(), im = window[k].imag();
            const float re2 = re * re, im2 = im * im;
            expected[k] = std::sqrt(re2 + im2);
        }
        const Result r = Analyze(View(samples, 8000, 1), fft, 1, 32);
        ASSERT_EQ(r.spectrogram.size(), 1u);
        EXPECT_EQ(r.spectrogram[0], expected) << "fft " << fft;
    }
}

// Each window adds its samples once; the final factor A / N turns the sums into about twice the
// mean rectified level, since the level's windows overlap by half. (The last windows all clamp to
// N - fftSize, so the track's end counts more often.)
TEST(TrackAnalyzer, AmplitudesHoldEveryWindowsRectifiedSamples) {
    const std::size_t frames = 44100 * 3;
    const std::vector<std::int16_t> samples(frames, -8192); // 0.25 rectified
    const int count = static_cast<int>(frames / 2048) * 2;
    const Result r = Analyze(View(samples, 44100, 1), 2048, count, 32);
    ASSERT_EQ(r.amplitudes.size(), 96u);
    const double total = std::accumulate(r.amplitudes.begin(), r.amplitudes.end(), 0.0);
    EXPECT_NEAR(total * frames / 96.0, count * 2048 * 0.25, count * 2048 * 0.25 * 1e-5);
    for (std::size_t k = 2; k + 6 < r.amplitudes.size(); ++k) EXPECT_NEAR(r.amplitudes[k], 0.5f, 0.05f) << k;
}

TEST(TrackAnalyzer, ShortSoundsAndOddCountsStayInBounds) {
    const std::vector<std::int16_t> tiny(3, 16384);
    const Result one = Analyze(View(tiny, 1000, 1), 8, 1, 1000);
    ASSERT_EQ(one.spectrogram.size(), 1u);
    EXPECT_FLOAT_EQ(one.spectrogram[0][0], 0.5f * 3 / 8); // the missing frames read as silence
    EXPECT_EQ(one.amplitudes, (std::vector<float>{0.5f, 0.5f, 0.5f}));
    const Result none = Analyze(View({}, 44100, 2), 2048, 4, 32);
    EXPECT_EQ(none.spectrogram.size(), 4u);
    EXPECT_TRUE(none.amplitudes.empty());
}

TEST(TrackAnalyzer, RejectsAnFFTSizeThatIsNoPowerOfTwo) {
    const std::vector<std::int16_t> samples(4096);
    EXPECT_THROW(Analyze(View(samples, 44100, 1), 1000, 2, 32), std::invalid_argument);
}

// Spectrogram rows whose band energy (bin 0 only) is the given sequence.
TrackAnalyzer::Spectrogram Rows(const std::vector<float>& energy) {
    TrackAnalyzer::Spectrogram s;
    for (float e : energy) s.push_back({e, 100.0f});
    return s;
}

std::vector<float> Beats(const std::vector<float>& energy) {
    std::vector<float> out;
    TrackAnalyzer::GetBeatmap(Rows(energy), 0, 1, out);
    return out;
}

TEST(TrackAnalyzer, BeatmapPeakRules) {
    const struct {
        const char* name;
        std::vector<float> energy;
        std::size_t index;
        float beat;
    } cases[] = {
        {"a lone peak of exactly 0.01 is no beat", {0, 0, 0.01f, 0, 0, 0, 0, 0}, 2, 0.0f},
        {"0.0101 above its neighbours is", {0, 0, 0.0101f, 0, 0, 0, 0, 0}, 2, 0.0101f},
        {"a tie with the next row is no beat at the first", {0, 0, 1, 1, 0, 0, 0, 0, 0}, 2, 0.0f},
        {"a larger value within four rows ahead wins", {0, 1, 0, 0, 2, 0, 0, 0, 0, 0}, 1, 0.0f},
        {"the last four rows are never beats", {0, 0, 0, 0, 0, 5, 0, 0}, 5, 0.0f},
        {"the first row can be a beat", {3, 0, 0, 0, 0, 0}, 0, 3.0f},
    };
    for (const auto& c : cases) {
        const std::vector<float> beats = Beats(c.energy);
        ASSERT_EQ(beats.size(), c.energy.size()) << c.name;
        EXPECT_EQ(beats[c.index], c.beat) << c.name;
    }
}

// With 33 rows summed but divided by 32, a flat level of 1 gives an average of 1 + peak / 32.
TEST(TrackAnalyzer, BeatmapRunningAverageDividesThirtyThreeRowsByThirtyTwo) {
    for (const auto& [peak, isBeat] : {std::pair{1.02f, false}, std::pair{1.05f, true}}) {
        std::vector<float> energy(60, 1.0f);
        energy[40] = peak;
        EXPECT_EQ(Beats(energy)[40] > 0, isBeat) << peak;
    }
}

// The preceding-maximum test covers only rows 16 .. n - 17 and looks 16 rows back.
TEST(TrackAnalyzer, BeatmapLooksBackSixteenRowsAwayFromTheEnds) {
    std::vector<float> energy(40, 0.0f);
    energy[5] = 2.0f;
    energy[22] = 1.0f; // the larger peak is 17 rows back: outside the look-back
    std::vector<float> beats = Beats(energy);
    EXPECT_EQ(beats[5], 2.0f);
    EXPECT_EQ(beats[22], 1.0f);
    energy[22] = 0.0f;
    energy[21] = 1.0f; // 16 rows back: masked
    EXPECT_EQ(Beats(energy)[21], 0.0f);
    std::vector<float> tail(40, 0.0f);
    tail[30] = 2.0f;
    tail[34] = 1.0f; // among the last 16 rows nothing looks back
    EXPECT_EQ(Beats(tail)[34], 1.0f);
}

TEST(TrackAnalyzer, BeatmapSumsTheBandInOrder) {
    const TrackAnalyzer::Spectrogram s{{0.5f, 1.0f, 2.0f, 4.0f}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    std::vector<float> out;
    TrackAnalyzer::GetBeatmap(s, 1, 3, out);
    EXPECT_EQ(out[0], 3.0f);
    TrackAnalyzer::GetBeatmap({}, 0, 10, out);
    EXPECT_TRUE(out.empty());
}

TEST(TrackAnalyzer, WindowFunctions) {
    const float inv = 1.0f / 8.0f; // N = 9: sample 4 is the middle
    EXPECT_NEAR(TrackAnalyzer::GetWindow_Hamming(0, inv), 0.08f, 1e-6f);
    EXPECT_NEAR(TrackAnalyzer::GetWindow_Hamming(4, inv), 1.0f, 1e-6f);
    EXPECT_NEAR(TrackAnalyzer::GetWindow_Blackman(0, inv), 0.00688f, 1e-6f);
    EXPECT_NEAR(TrackAnalyzer::GetWindow_Blackman(4, inv), 1.0f, 1e-5f);
    EXPECT_NEAR(TrackAnalyzer::GetWindow_BlackmanHarris(0, inv), 0.00006f, 1e-6f);
    EXPECT_NEAR(TrackAnalyzer::GetWindow_BlackmanHarris(4, inv), 1.0f, 1e-5f);
    EXPECT_NEAR(TrackAnalyzer::GetWindow_Hamming(8, inv), TrackAnalyzer::GetWindow_Hamming(0, inv), 1e-6f);
}

} // namespace
