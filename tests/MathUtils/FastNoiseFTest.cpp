#include "MathUtils/FastNoiseF.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

using MathUtils::FastNoiseF;

namespace {

FastNoiseF Noise(int seed, int octaves) {
    FastNoiseF noise(seed);
    noise.SetFractalOctaves(octaves);
    noise.SetInterp(FastNoiseF::Interp::Quintic);
    return noise;
}

} // namespace

TEST(FastNoiseF, FractalBoundingNormalisesTheOctaveSum) {
    EXPECT_EQ(Noise(0, 1).GetFractalBounding(), 1.0f);
    EXPECT_EQ(Noise(0, 2).GetFractalBounding(), 1.0f / 1.5f);
    EXPECT_EQ(FastNoiseF(0).GetFractalBounding(), 1.0f / 1.75f); // three octaves by default
}

TEST(FastNoiseF, ZeroAtLatticePointsForAnySeed) {
    for (int seed : {0, 1, 1337, INT_MAX, INT_MIN}) {
        EXPECT_EQ(Noise(seed, 1).GetPerlinFractal(0, 0), 0.0f);
        // Inputs are scaled by 0.01 first: 100 and -300 are lattice points, also for every octave.
        EXPECT_EQ(Noise(seed, 3).GetPerlinFractal(100, -300), 0.0f);
    }
}

// Reference values worked out independently from the generator's definition, step by step in
// single precision.
struct NoiseCase {
    int seed;
    int octaves;
    float x, y;
    float expected;
};

class FastNoiseFValues : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(FastNoiseFValues, MatchBitForBit) {
    const NoiseCase& c = GetParam();
    EXPECT_EQ(Noise(c.seed, c.octaves).GetPerlinFractal(c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastNoiseFValues,
    ::testing::Values(NoiseCase{0, 1, 50.0f, 25.0f, -0x1.96p-2f},
                      NoiseCase{1337, 1, -50.0f, 73.0f, -0x1.bfa12ep-3f},
                      // Negative inputs use the cell below (floor, not truncation).
                      NoiseCase{7, 1, -50.0f, -30.0f, 0x1.0e7eep-2f},
                      NoiseCase{7, 1, -150.0f, -30.0f, 0x1.228028p-3f},
                      NoiseCase{0, 2, -25.0f, 12.5f, 0x1.e2f8eep-3f},
                      NoiseCase{123456, 1, 33.3f, -66.6f, -0x1.9c69p-7f},
                      // The builders' usual seed: the second octave's seed wraps to INT_MIN.
                      NoiseCase{INT_MAX, 2, 0.0f, 137.5f, -0x1.564p-3f},
                      NoiseCase{INT_MAX, 2, 0.0f, -137.5f, 0x1.214p-3f},
                      NoiseCase{INT_MAX, 2, -1234.5f, -87.25f, 0x1.60e9cep-3f}),
    [](const ::testing::TestParamInfo<NoiseCase>& info) { return "Case" + std::to_string(info.index); });

TEST(FastNoiseF, NegativeCellsStayWithinTheNoiseRange) {
    // Truncating instead of flooring would extrapolate the weights and leave [-1, 1].
    const FastNoiseF noise = Noise(99, 1);
    for (float x = -400.0f; x < 0.0f; x += 3.7f) {
        const float v = noise.GetPerlinFractal(x, -x * 0.37f);
        EXPECT_LE(std::fabs(v), 1.0f) << x;
    }
}

TEST(FastNoiseF, SameSeedSameValues) {
    const FastNoiseF a = Noise(INT_MAX, 2);
    const FastNoiseF b = Noise(INT_MAX, 2);
    for (float y = 0.0f; y < 500.0f; y += 17.3f) EXPECT_EQ(a.GetPerlinFractal(0, y), b.GetPerlinFractal(0, y));
}
