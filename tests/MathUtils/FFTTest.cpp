#include "MathUtils/FFT.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <random>
#include <vector>

#include <fftw3.h>
#include <gtest/gtest.h>

namespace {

using Complex = std::complex<float>;

std::vector<Complex> RandomSignal(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<Complex> v(n);
    for (auto& c : v) c = {dist(rng), dist(rng)};
    return v;
}

// FFTW's forward transform in double precision, scaled by 1/n like ours.
std::vector<std::complex<double>> Reference(const std::vector<Complex>& input) {
    const int n = static_cast<int>(input.size());
    std::vector<std::complex<double>> in(input.begin(), input.end()), out(input.size());
    fftw_plan plan = fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(in.data()),
                                      reinterpret_cast<fftw_complex*>(out.data()), FFTW_FORWARD, FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    for (auto& c : out) c /= static_cast<double>(n);
    return out;
}

class FFTAgainstFFTW : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FFTAgainstFFTW, MatchesWithinOneInTenThousand) {
    const std::size_t n = GetParam();
    const std::vector<Complex> input = RandomSignal(n, static_cast<unsigned>(n));
    const auto expected = Reference(input);
    std::vector<Complex> actual = input;
    MathUtils::FFT::CalculateFFT(actual);

    double errorNorm = 0.0, norm = 0.0, largest = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::complex<double> a(actual[k].real(), actual[k].imag());
        errorNorm += std::norm(a - expected[k]);
        norm += std::norm(expected[k]);
        largest = std::max(largest, std::abs(expected[k]));
    }
    EXPECT_LE(std::sqrt(errorNorm / norm), 1e-4);
    for (std::size_t k = 0; k < n; ++k) {
        const std::complex<double> a(actual[k].real(), actual[k].imag());
        ASSERT_LE(std::abs(a - expected[k]), 1e-4 * largest) << "bin " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FFTAgainstFFTW, ::testing::Values(1, 2, 4, 8, 64, 1024, 2048, 8192),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// The classic loop order: swap loop, then per stage k outside and blocks inside, with the running
// twiddle (kept in double, rounded for each use).
void ClassicFFT(std::vector<Complex>& v) {
    const std::size_t m = v.size();
    for (std::size_t i = 0, j = 0; i + 1 < m; ++i) {
        if (i < j) std::swap(v[i], v[j]);
        std::size_t k = m >> 1;
        while (k <= j) {
            j -= k;
            k >>= 1;
        }
        j += k;
    }
    double c = -1.0, s = 0.0;
    for (std::size_t h = 1; h < m; h <<= 1) {
        double wr = 1.0, wi = 0.0;
        for (std::size_t k = 0; k < h; ++k) {
            const auto fr = static_cast<float>(wr), fi = static_cast<float>(wi);
            for (std::size_t f = k; f < m; f += 2 * h) {
                const float xr = v[f + h].real(), xi = v[f + h].imag();
                const float tr = fr * xr - fi * xi, ti = fr * xi + fi * xr;
                v[f + h] = {v[f].real() - tr, v[f].imag() - ti};
                v[f] = {v[f].real() + tr, v[f].imag() + ti};
            }
            const double z = wr * c - wi * s;
            wi = wr * s + wi * c;
            wr = z;
        }
        s = -std::sqrt((1.0 - c) / 2.0);
        c = std::sqrt((1.0 + c) / 2.0);
    }
    for (auto& e : v) e = {e.real() * (1.0f / m), e.imag() * (1.0f / m)};
}

// The transform walks the butterflies in a cache- and vector-friendly order; the values must be
// exactly those of the classic order.
TEST(FFT, BitIdenticalToTheClassicLoopOrder) {
    for (std::size_t n : {1u, 2u, 4u, 8u, 16u, 32u, 64u, 128u, 256u, 512u, 1024u, 2048u, 4096u, 8192u}) {
        std::vector<Complex> expected = RandomSignal(n, 99);
        std::vector<Complex> actual = expected;
        ClassicFFT(expected);
        MathUtils::FFT::CalculateFFT(actual);
        for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(actual[k], expected[k]) << n << " points, bin " << k;
    }
}

// Every bit of every entry, signs of zero included.
void ExpectSameBits(const std::vector<Complex>& actual, const std::vector<Complex>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(actual[k].real()), std::bit_cast<std::uint32_t>(expected[k].real()))
            << what << ", bin " << k;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(actual[k].imag()), std::bit_cast<std::uint32_t>(expected[k].imag()))
            << what << ", bin " << k;
    }
}

// Real input (the analysis's rectified samples) takes a shortcut through the first stages; it must
// give every bit of the full butterflies, also for zeros of either sign, tiny and huge values.
TEST(FFT, RealInputGivesTheClassicBitsSignsOfZeroIncluded) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    const float specials[] = {0.0f, -0.0f, 1e-40f, -1e-40f, 1.6e38f, -1.6e38f, 1.0f, -1.0f}; // 1.6e38 < 2^127
    for (std::size_t n : {8u, 16u, 32u, 64u, 128u, 1024u, 2048u, 4096u}) {
        for (int variant = 0; variant < 3; ++variant) {
            std::vector<Complex> expected(n);
            for (std::size_t k = 0; k < n; ++k) {
                float x = dist(rng);
                if (variant == 1) x = std::fabs(x);                              // rectified, as analysed
                if (variant == 2 || k % 5 == 0) x = specials[rng() % std::size(specials)]; // zeros and extremes
                expected[k] = {x, 0.0f};
            }
            std::vector<Complex> actual = expected;
            ClassicFFT(expected);
            MathUtils::FFT::CalculateFFT(actual);
            ExpectSameBits(actual, expected, std::to_string(n) + " points, variant " + std::to_string(variant));
        }
    }
}

// Input that is not real everywhere (a -0 or a non-zero imaginary part) or has a real part whose
// sums may overflow takes the full butterflies.
TEST(FFT, NearlyRealInputGivesTheClassicBits) {
    for (int variant = 0; variant < 4; ++variant) {
        std::vector<Complex> expected(64);
        for (std::size_t k = 0; k < expected.size(); ++k) expected[k] = {std::sin(0.3f * static_cast<float>(k)), 0.0f};
        if (variant == 0) expected[17] = {0.5f, -0.0f};
        if (variant == 1) expected[40] = {0.5f, 1e-30f};
        if (variant == 2) expected[3] = {INFINITY, 0.0f};
        if (variant == 3) expected[3] = {3e38f, 0.0f}, expected[35] = {3e38f, 0.0f};
        std::vector<Complex> actual = expected;
        ClassicFFT(expected);
        MathUtils::FFT::CalculateFFT(actual);
        for (std::size_t k = 0; k < actual.size(); ++k)
            for (const auto& [a, e] : {std::pair{actual[k].real(), expected[k].real()},
                                       std::pair{actual[k].imag(), expected[k].imag()}}) {
                if (std::isnan(e)) { // NaNs carry no comparable bits; the same entries must be NaN
                    ASSERT_TRUE(std::isnan(a)) << "variant " << variant << ", bin " << k;
                    continue;
                }
                ASSERT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(e))
                    << "variant " << variant << ", bin " << k;
            }
    }
}

TEST(FFT, ImpulseGivesAFlatSpectrumOfOneOverM) {
    std::vector<Complex> v(16);
    v[0] = {1.0f, 0.0f};
    MathUtils::FFT::CalculateFFT(v);
    for (const Complex& c : v) {
        EXPECT_FLOAT_EQ(c.real(), 1.0f / 16.0f);
        EXPECT_FLOAT_EQ(c.imag(), 0.0f);
    }
}

// A length that is no power of two transforms its first M = 2^floor(log2 L) entries; the scale by
// 1/M reaches every entry.
TEST(FFT, NonPowerOfTwoTransformsTheLeadingPowerOfTwo) {
    const std::vector<Complex> input = RandomSignal(3000, 7);
    std::vector<Complex> head(input.begin(), input.begin() + 2048);
    MathUtils::FFT::CalculateFFT(head);
    std::vector<Complex> actual = input;
    MathUtils::FFT::CalculateFFT(actual);
    for (std::size_t k = 0; k < 2048; ++k) ASSERT_EQ(actual[k], head[k]);
    for (std::size_t k = 2048; k < 3000; ++k) ASSERT_EQ(actual[k], input[k] * (1.0f / 2048.0f));
}

TEST(FFT, EmptyInputIsLeftAlone) {
    std::vector<Complex> v;
    MathUtils::FFT::CalculateFFT(v);
    EXPECT_TRUE(v.empty());
}

} // namespace
