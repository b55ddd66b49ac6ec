/*
 * Checks the float array helpers against values worked out by hand: Gaussian smoothing, weighted
 * sums, scaling, averages and a hash. Smoothing works in place and gets most of the attention,
 * because positions near the ends use other weights than the interior. The other tests pin down
 * what happens with empty input, unequal lengths and results that do not fit an integer.
 */
#include "SoundUtils/ArrayUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

using SoundUtils::ArrayUtils;

// A single 1 spreads into the kernel itself. The five weights add up to 1, and from index 5 they
// reach only 3 to 7.
TEST(ArrayUtils, GaussSmoothOnePassWeighsTheNeighbours) {
    std::vector<float> v(11, 0.0f);
    v[5] = 1.0f;
    ArrayUtils::GaussSmooth(v, 1);
    const std::vector<float> expected{0, 0, 0, 0.06136f, 0.24477f, 0.38774f, 0.24477f, 0.06136f, 0, 0, 0};
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_FLOAT_EQ(v[i], expected[i]) << i;
}

TEST(ArrayUtils, GaussSmoothEdgesUseTheirThreeTapKernels) {
    std::vector<float> v{1, 2, 4, 8, 16, 32};
    ArrayUtils::GaussSmooth(v, 1);
    // The end kernel covers the position itself and the next two inwards: 0.5583 + 0.7048 + 0.3572
    // = 1.6203. All expected values use the input as it was before the pass.
    EXPECT_FLOAT_EQ(v[0], 0.5583f * 1 + 0.3524f * 2 + 0.0893f * 4);
    EXPECT_FLOAT_EQ(v[5], 0.5583f * 32 + 0.3524f * 16 + 0.0893f * 8);
    // The second position: the interior kernel with the missing tap taken from position 0.
    EXPECT_FLOAT_EQ(v[1], 0.06136f * 1 + 0.24477f * 1 + 0.38774f * 2 + 0.24477f * 4 + 0.06136f * 8);
    // Mirrors position 1: the tap past the end repeats position 5.
    EXPECT_FLOAT_EQ(v[4], 0.06136f * 4 + 0.24477f * 8 + 0.38774f * 16 + 0.24477f * 32 + 0.06136f * 32);
}

TEST(ArrayUtils, GaussSmoothFivePassesEqualsFiveSinglePasses) {
    std::vector<float> once{3, -1, 4, 1, -5, 9, 2, -6, 5, 3, 5};
    std::vector<float> five = once;
    for (int i = 0; i < 5; ++i) ArrayUtils::GaussSmooth(once, 1);
    ArrayUtils::GaussSmooth(five, 5);
    // Exact equality: five passes in one call must do the same float operations as five calls.
    EXPECT_EQ(five, once);
}

TEST(ArrayUtils, GaussSmoothKeepsAConstantEverywhere) {
    // Lengths below 5 have no position with all five taps, and 1 and 2 lack even three. Rounding
    // adds up over 300 passes, hence the tolerance.
    for (std::size_t length : {1u, 2u, 3u, 4u, 5u, 40u}) {
        std::vector<float> v(length, 0.75f);
        ArrayUtils::GaussSmooth(v, 300);
        for (std::size_t i = 0; i < length; ++i) EXPECT_NEAR(v[i], 0.75f, 1e-4f) << "length " << length << " at " << i;
    }
}

TEST(ArrayUtils, GaussSmoothWithNoPassesChangesNothing) {
    std::vector<float> v{1, 5, 2};
    ArrayUtils::GaussSmooth(v, 0);
    ArrayUtils::GaussSmooth(v, -3);
    EXPECT_EQ(v, (std::vector<float>{1, 5, 2}));
}

TEST(ArrayUtils, SumAndMulWorkElementWise) {
    std::vector<float> a{1, 2, 3};
    // The fourth value has no partner in a and is ignored.
    const std::vector<float> b{10, 20, 30, 40};
    ArrayUtils::Sum(a, b);
    EXPECT_EQ(a, (std::vector<float>{11, 22, 33}));
    // The factors weigh a and b in turn: 2 * 11 + 0.5 * 10 = 27.
    ArrayUtils::Sum(a, b, 2.0f, 0.5f);
    EXPECT_EQ(a, (std::vector<float>{27, 54, 81}));
    ArrayUtils::Mul(a, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(a[2], 27.0f);
    // A target longer than the addend throws.
    std::vector<float> longer(5);
    EXPECT_THROW(ArrayUtils::Sum(longer, b), std::invalid_argument);
}

TEST(ArrayUtils, AverageOfNothingIsNotANumber) {
    EXPECT_TRUE(std::isnan(ArrayUtils::Average({})));
    const std::vector<float> v{1, 2, 3, 4};
    EXPECT_FLOAT_EQ(ArrayUtils::Average(v), 2.5f);
}

// The running value starts at the count; each element multiplies it by 17 and is added. The result
// is truncated, held at the limits of a 32-bit integer, and 0 for NaN.
TEST(ArrayUtils, GetHash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::vector<float> values;
        std::int32_t hash;
    } cases[] = {
        {{}, 0},
        {{1.0f}, 18},                       // 1 * 17 + 1
        {{0.5f, 0.25f}, 2 * 17 * 17 + 8},   // (2 * 17 + 0.5) * 17 + 0.25 = 586.75
        {std::vector<float>(5, 0.0f), 5 * 1419857},  // 5 * 17^5 still fits
        {std::vector<float>(7, 0.0f), 2147483647},   // 7 * 17^7 does not
        {std::vector<float>(40, 0.3f), 2147483647},  // the running value reaches infinity
        {{-1e30f}, -2147483647 - 1},
        {{nan}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ArrayUtils::GetHash(c.values), c.hash) << c.values.size() << " values";
}

} // namespace
