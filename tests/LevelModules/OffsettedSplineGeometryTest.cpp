/*
 * Checks how an amplitude envelope becomes track points, normals and bitangents. A test adjusts
 * the set-up from Builder, calls GeneratePoints and only then reads the arrays or queries,
 * comparing them with values worked out here. Height follows loudness, the sideways offset follows
 * Perlin noise, and the bank follows the sideways offset.
 */
#include "LevelModules/OffsettedSplineGeometry.h"

#include "LevelModules/TrackTooShortError.h"
#include "MathUtils/FastNoiseF.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using Korvane::LevelModules::OffsettedSplineGeometry;
using Korvane::LevelModules::TrackTooShortError;
using MathUtils::Vector3d;

namespace {

OffsettedSplineGeometry Builder() {
    OffsettedSplineGeometry b;
    b.minHeight = 10.0f;
    b.outroLen = 20;
    return b;
}

// The bank of a normal about its bitangent, against the unbanked normal.
double BankDegrees(const Vector3d& n, const Vector3d& b) {
    // The unbanked normal is b × right, scaled to length 1.
    const Vector3d n0 = Vector3d::Cross(b, Vector3d::right).Normalized();
    // The first argument is the sine of the turn about b and the second its cosine, so the angle
    // is signed and lies within 180 degrees either way. The divisor turns radians into degrees.
    return std::atan2(Vector3d::Dot(Vector3d::Cross(n0, n), b), Vector3d::Dot(n0, n)) / 0.017453292519943295;
}

} // namespace

TEST(OffsettedSplineGeometry, ConstantEnvelopeLiesAtMinHeightAndFollowsTheNoise) {
    OffsettedSplineGeometry b = Builder();
    b.GeneratePoints(std::vector<float>(500, 0.8f));
    const auto& p = b.Points();
    ASSERT_EQ(p.size(), 500u); // no downscaling

    MathUtils::FastNoiseF noise(INT_MAX);
    noise.SetFractalOctaves(1);
    // Summed in float, as the exact comparisons below leave no room for a different rounding.
    float z = 0.0f;
    // Leaves out the outro: 500 - 20 makes 478 the last index checked.
    for (int i = 0; i + 1 < 500 - b.outroLen; ++i) {
        EXPECT_EQ(p[i].y, 10.0) << i;
        EXPECT_EQ(p[i].z, static_cast<double>(z)) << i;
        EXPECT_EQ(p[i].x, static_cast<double>(noise.GetPerlinFractal(0.0f, z * b.frequency) * b.amplitude)) << i;
        z += b.speedCoeff;
    }
    EXPECT_EQ(b.GetSeed(), INT_MAX);
}

TEST(OffsettedSplineGeometry, SilentStretchLiesHighAndAdvancesAtMinSpeed) {
    std::vector<float> a(300, 1.0f);
    // The silent samples are 100 to 149. The step from 149 to 150 is still slow, since a step
    // takes its speed from the sample it leaves.
    for (int i = 100; i < 150; ++i) a[i] = 0.0f;
    OffsettedSplineGeometry b = Builder();
    b.GeneratePoints(a);
    const auto& p = b.Points();
    for (int i = 100; i < 150; ++i) {
        EXPECT_EQ(p[i].y, 150.0) << i;
        EXPECT_NEAR(p[i + 1].z - p[i].z, b.speedCoeff * b.minSpeed, 1e-3) << i;
    }
    EXPECT_EQ(p[99].y, 10.0);
}

TEST(OffsettedSplineGeometry, BankIsSkewCoeffDegreesPerUnitOfOffset) {
    OffsettedSplineGeometry b = Builder();
    b.amplitude = 60.0f;
    b.GeneratePoints(std::vector<float>(800, 0.5f));
    const auto& p = b.Points();
    bool sawWide = false;
    for (std::size_t k = 0; k < p.size(); ++k) {
        // An offset of 10 units should bank by 40 degrees; offsets of 45 or more are skipped.
        const double expected = p[k].x * 4.0;
        if (std::fabs(expected) >= 180.0) continue; // atan2 wraps
        // Without a point this far out the loop could pass on small angles alone.
        sawWide = sawWide || std::fabs(p[k].x) > 10.0;
        EXPECT_NEAR(BankDegrees(b.Normals()[k], b.Bitangents()[k]), expected, 1e-9) << k;
    }
    EXPECT_TRUE(sawWide);
    // At x = 0 (the first point) the normal is the unbanked one itself.
    EXPECT_EQ(p[0].x, 0.0);
    EXPECT_EQ(b.Normals()[0], Vector3d::Cross(b.Bitangents()[0], Vector3d::right).Normalized());
    // The query banks by the sideways offset of the point it evaluates.
    const double t = 0.4;
    EXPECT_NEAR(BankDegrees(b.GetNormal(t, 1e-5), b.GetBitangent(t, 1e-5)), b.GetPoint(t).x * 4.0, 1e-9);
}

TEST(OffsettedSplineGeometry, HiresNormalsBankByTheSampleOffset) {
    OffsettedSplineGeometry b = Builder();
    b.smoothIters = 2.5;
    b.GeneratePoints(std::vector<float>(200, 0.5f));
    const auto& ph = b.Points_hires();
    // Three samples for each of the 199 spans plus the end point make 598.
    ASSERT_EQ(ph.size(), 199u * 3 + 1);
    for (std::size_t i = 0; i + 1 < ph.size(); ++i) {
        if (b.Bitangents_hires()[i] == Vector3d::zero) continue; // the first samples coincide at point 1
        EXPECT_NEAR(BankDegrees(b.Normals_hires()[i], b.Bitangents_hires()[i]), ph[i].x * 4.0, 1e-9) << i;
    }
}

TEST(OffsettedSplineGeometry, SilentEnvelopeIsFlatAndFinite) {
    OffsettedSplineGeometry b = Builder();
    b.GeneratePoints(std::vector<float>(200, 0.0f));
    const auto& p = b.Points();
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].y, p[0].y) << i;
    for (std::size_t i = 0; i + 1 < p.size() - b.outroLen; ++i)
        EXPECT_NEAR(p[i + 1].z - p[i].z, b.speedCoeff * b.minSpeed, 1e-4);
    // One sum is enough, because a NaN or an infinity in a component carries through to it.
    for (const Vector3d& n : b.Normals_hires()) ASSERT_TRUE(std::isfinite(n.x + n.y + n.z));
}

TEST(OffsettedSplineGeometry, TooShortEnvelopes) {
    OffsettedSplineGeometry b = Builder();
    EXPECT_THROW(b.GeneratePoints(std::vector<float>(31, 0.5f)), TrackTooShortError);
    b.outroLen = 100;
    b.GeneratePoints(std::vector<float>(40, 0.5f)); // shortened to a 20-point outro
    const auto& p = b.Points();
    const Vector3d dir = p[20] - p[19];
    // Points 21 to 39 must continue the line from point 19 to point 20 in equal steps.
    for (int h = 1; h < 20; ++h) EXPECT_NEAR((p[20 + h] - (p[20] + dir * h)).Magnitude(), 0.0, 1e-9);
}
