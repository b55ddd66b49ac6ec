/*
 * Checks FftAnalyzer against a transform computed the slow, direct way and against signals whose
 * spectrum is known. The tests feed interleaved frames, call Snapshot and then Compute, and read
 * the spectrum by channel and bin. WindowValue states the window formulas again, so the comparison
 * does not lean on the analyzer's own weights.
 */
#include "Engine/Audio/FftAnalyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

using Engine::Audio::FftAnalyzer;
using Engine::Audio::FftWindow;

namespace {

// x runs from 0 to 1 over n - 1 steps, so both ends are included and n must be above 1. Hanning
// gives 0 at the first and last sample, Hamming 0.08.
double WindowValue(FftWindow type, int i, int n) {
    double x = double(i) / (n - 1), p = 2 * M_PI * x;
    switch (type) {
    case FftWindow::Rect: return 1;
    case FftWindow::Triangle: return 1 - std::abs(2 * x - 1);
    case FftWindow::Hamming: return 0.54 - 0.46 * std::cos(p);
    case FftWindow::Hanning: return 0.5 - 0.5 * std::cos(p);
    case FftWindow::Blackman: return 0.42 - 0.5 * std::cos(p) + 0.08 * std::cos(2 * p);
    case FftWindow::BlackmanHarris: return 0.35875 - 0.48829 * std::cos(p) + 0.14128 * std::cos(2 * p) - 0.01168 * std::cos(3 * p);
    }
    return 0;
}

class FftWindows : public ::testing::TestWithParam<FftWindow> {};

// Against a direct DFT of the last window fed, for three channels fed in uneven pieces.
TEST_P(FftWindows, MatchesADirectTransformOfTheLastWindow) {
    // total exceeds n, so older frames have to drop out: the last window is frames 744 to 999.
    const int n = 256, channels = 3, total = 1000;
    std::mt19937 random(42);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> input(std::size_t(total) * channels);
    for (float& v : input) v = value(random);

    FftAnalyzer fft;
    ASSERT_TRUE(fft.SetWindowSize(n));
    fft.SetWindowType(GetParam());
    // The pieces run 1, 4, 13, 40, 24, 73 and so on, at most 97 frames, so no single feed fills
    // the window. The min cuts the last piece to what is left.
    for (int at = 0, piece = 1; at < total; at += piece, piece = piece * 3 % 97 + 1)
        fft.Feed(input.data() + std::size_t(at) * channels, std::min(piece, total - at), channels);
    fft.Snapshot();
    Engine::Audio::FftSpectrum s = fft.Compute();
    ASSERT_EQ(s.length, n);
    ASSERT_EQ(s.numchannels, channels);

    double sum = 0;
    for (int i = 0; i < n; ++i) sum += float(WindowValue(GetParam(), i, n));
    for (int c = 0; c < channels; ++c)
        for (int k = 0; k < n; ++k) {
            std::complex<double> x = 0;
            for (int i = 0; i < n; ++i)
                x += double(input[std::size_t(total - n + i) * channels + c]) * WindowValue(GetParam(), i, n) *
                     std::polar(1.0, -2 * M_PI * k * i / n);
            // With the Rect window a sine of amplitude A on bin k gives |x| = A * n / 2, its other
            // half lying in bin n - k, and sum is n, so this scale reads A.
            double expected = 2 * std::abs(x) / sum;
            ASSERT_NEAR(s.spectrum[c][k], expected, 1e-4 * std::max(1.0, expected)) << "channel " << c << " bin " << k;
        }
}

std::string WindowName(FftWindow window) {
    constexpr const char* names[] = {"Rect", "Triangle", "Hamming", "Hanning", "Blackman", "BlackmanHarris"};
    // The enum value is the index, so the names must stand in the enum's order.
    return names[static_cast<int>(window)];
}

INSTANTIATE_TEST_SUITE_P(Types, FftWindows,
                         ::testing::Values(FftWindow::Rect, FftWindow::Triangle, FftWindow::Hamming, FftWindow::Hanning,
                                           FftWindow::Blackman, FftWindow::BlackmanHarris),
                         [](const auto& info) { return WindowName(info.param); });

TEST(FftAnalyzer, ASineOnABinReadsItsAmplitudeInEveryWindow) {
    const int n = 1024;
    for (FftWindow type : {FftWindow::Rect, FftWindow::Hanning, FftWindow::BlackmanHarris}) {
        FftAnalyzer fft;
        fft.SetWindowType(type);
        std::vector<float> tone(n);
        // Exactly 100 cycles fit into the 1024 samples, so the tone falls on bin 100 and not
        // between two bins.
        for (int i = 0; i < n; ++i) tone[i] = 0.5f * float(std::sin(2 * M_PI * 100 * i / n));
        fft.Feed(tone.data(), n, 1);
        fft.Snapshot();
        EXPECT_NEAR(fft.Compute().spectrum[0][100], 0.5f, 0.01f) << int(type);
    }
}

TEST(FftAnalyzer, RefusesSizesThatAreNotPowersOfTwoInRange) {
    FftAnalyzer fft;
    EXPECT_EQ(fft.windowSize(), 1024);
    // 1000 is not a power of two and the others lie outside the range. A refused size must leave
    // the current one in place.
    for (int bad : {0, 64, 1000, 32768}) EXPECT_FALSE(fft.SetWindowSize(bad));
    EXPECT_EQ(fft.windowSize(), 1024);
    EXPECT_TRUE(fft.SetWindowSize(16384));
}

TEST(FftAnalyzer, ClearedOrSilentHistoryReadsZero) {
    FftAnalyzer fft;
    std::vector<float> loud(2048, 0.9f);
    fft.Feed(loud.data(), 1024, 2);
    // A null pointer stands for silence, and 1024 frames of it fill the default window, pushing
    // out the loud ones.
    fft.Feed(nullptr, 1024, 2);
    fft.Snapshot();
    Engine::Audio::FftSpectrum s = fft.Compute();
    EXPECT_EQ(s.numchannels, 2);
    EXPECT_EQ(s.spectrum[1][0], 0.0f);
    // Loud frames go in again so that the zero read below comes from Clear and not from the
    // earlier silence. A constant signal shows in bin 0, the bin read here.
    fft.Feed(loud.data(), 1024, 2);
    fft.Clear();
    fft.Snapshot();
    EXPECT_EQ(fft.Compute().spectrum[0][0], 0.0f);
}

} // namespace
