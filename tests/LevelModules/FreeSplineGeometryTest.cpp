/*
 * Checks the track that FreeSplineGeometry builds from a loudness envelope: steps, climb, banking
 * frame, outro, hires lists and the input it refuses. The tests set the public settings first,
 * call GeneratePoints, and then read the lists or query by t. With the downscale of 2 used here,
 * two envelope values make one point, so 1000 values give 500 points. The expected numbers rest on
 * that ratio and on the outro taking the last outroLen points.
 */
#include "LevelModules/FreeSplineGeometry.h"

#include "LevelModules/TrackTooShortError.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

using Korvane::LevelModules::FreeSplineGeometry;
using Korvane::LevelModules::TrackTooShortError;
using MathUtils::Vector3d;

namespace {

// Common settings: a unit biScale and an outro of 20 points, which tells the tests where the
// ordinary part of the track ends. The rest keeps its defaults, so changing a default can move the
// expected values below.
FreeSplineGeometry Builder() {
    FreeSplineGeometry b;
    b.biScale = Vector3d(1, 1, 1);
    b.outroLen = 20;
    return b;
}

void ExpectNear(const Vector3d& a, const Vector3d& b, double eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

bool Finite(const Vector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

TEST(FreeSplineGeometry, ConstantEnvelopeStepsAtFullSpeedOnTheFlat) {
    FreeSplineGeometry b = Builder();
    b.GeneratePoints(std::vector<float>(1000, 0.5f));
    const auto& p = b.Points();
    ASSERT_EQ(p.size(), 500u); // downscale 2
    double swing = 0.0;
    // Point 480 is still placed by an ordinary step, from 479; the outro continues from it. The
    // loop's last pass therefore checks p[480].
    const int outroStart = 500 - b.outroLen;
    for (int i = 0; i < outroStart; ++i) {
        EXPECT_EQ(p[i + 1].y, 0.0) << i;
        EXPECT_NEAR((p[i + 1] - p[i]).Magnitude(), b.speedCoeff, 1e-9) << i;
        swing = std::max(swing, std::fabs(p[i + 1].x));
    }
    EXPECT_GT(swing, 1.0); // the noise still swings x
}

TEST(FreeSplineGeometry, PointIClimbsWithSamples2iAnd2iMinus1) {
    // The loudness jumps between samples 201 and 202: the change lands on point 101 alone.
    std::vector<float> a(1000, 0.5f);
    // Point 101 compares sample 202 with 201, 1.0 against 0.5, and climbs. Point 100 sees 200 and
    // 199, and point 102 sees 204 and 203, both equal pairs, so the height stays level on either
    // side.
    for (std::size_t j = 202; j < a.size(); ++j) a[j] = 1.0f;
    FreeSplineGeometry b = Builder();
    b.GeneratePoints(a);
    const auto& p = b.Points();
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(p[i].y, 0.0) << i;
    EXPECT_GT(p[101].y, 0.0);
    for (int i = 102; i < 480; ++i) EXPECT_EQ(p[i].y, p[101].y) << i;
    // Speeds follow sample 2i: half speed before the jump, full after it.
    EXPECT_NEAR((p[50] - p[49]).Magnitude(), 0.5 * b.speedCoeff, 1e-6);
    EXPECT_NEAR((p[200] - p[199]).Magnitude(), b.speedCoeff, 1e-6);
}

TEST(FreeSplineGeometry, StraightLevelTrackHasTheStandardFrame) {
    FreeSplineGeometry b = Builder();
    b.amplitude = 0.0f; // no swing
    b.GeneratePoints(std::vector<float>(400, 1.0f));
    for (std::size_t k = 0; k < b.Points().size(); ++k) {
        EXPECT_EQ(b.Bitangents()[k], Vector3d(0, 0, 1)) << k;
        EXPECT_EQ(b.Normals()[k], Vector3d(0, 1, 0)) << k;
        EXPECT_EQ(b.Tangents()[k], Vector3d(1, 0, 0)) << k;
    }
    ExpectNear(b.GetNormal(0.5, 1e-5), Vector3d(0, 1, 0), 1e-12);
    ExpectNear(b.GetTangent(0.5, 1e-5), Vector3d(1, 0, 0), 1e-12);
}

TEST(FreeSplineGeometry, BankFollowsTheSidewaysDirection) {
    FreeSplineGeometry b = Builder();
    b.twistStep = 30.0f;
    b.amplitude = 200.0f;
    b.GeneratePoints(std::vector<float>(1000, 0.5f));
    for (std::size_t k = 0; k + 1 < b.Points().size(); ++k) {
        const Vector3d bt = b.Bitangents()[k];
        // The normal before banking: for travel along +z the cross product with right gives +y.
        const Vector3d n0 = Vector3d::Cross(bt, Vector3d::right).Normalized();
        const Vector3d n = b.Normals()[k];
        // The signed angle from n0 to n about the travel. The triple product is its sine and the
        // dot product its cosine; atan2 keeps the sign, which an arccosine would lose.
        const double angle = std::atan2(Vector3d::Dot(Vector3d::Cross(n0, n), bt), Vector3d::Dot(n0, n));
        // The bank is the sideways part of the unit direction times twistStep in degrees, here
        // turned into radians: bt.x of 0.5 means 15 degrees.
        EXPECT_NEAR(angle, bt.x * 30.0 * 0.017453292519943295, 1e-9) << k;
        // The frame is orthonormal.
        EXPECT_NEAR(Vector3d::Dot(n, bt), 0.0, 1e-12);
        EXPECT_NEAR(Vector3d::Dot(b.Tangents()[k], n), 0.0, 1e-12);
        EXPECT_NEAR(b.Tangents()[k].Magnitude(), 1.0, 1e-12);
    }
}

TEST(FreeSplineGeometry, QueriesCoverPoint1ToPointNMinus2) {
    FreeSplineGeometry b = Builder();
    b.GeneratePoints(std::vector<float>(300, 0.7f));
    const auto& p = b.Points();
    // 300 values give 150 points, so t from 0 to 1 runs from p[1] to p[148]; the first and last
    // points lie outside the range of a query.
    ExpectNear(b.GetPoint(0.0), p[1], 1e-12);
    ExpectNear(b.GetPoint(1.0), p[p.size() - 2], 1e-9);
    EXPECT_NEAR(b.GetBitangent(0.3, 1e-5).Magnitude(), 1.0, 1e-12);
}

TEST(FreeSplineGeometry, HiresListsTakeCeilSmoothItersSamplesPerSegment) {
    struct Case {
        double smoothIters;
        std::size_t perSegment;
    };
    for (const Case c : {Case{1.0, 1}, Case{2.5, 3}, Case{4.0, 4}}) {
        FreeSplineGeometry b = Builder();
        b.smoothIters = c.smoothIters;
        b.GeneratePoints(std::vector<float>(200, 0.5f));
        const std::size_t n = b.Points().size();
        // 200 values give 100 points and 99 segments. At 2.5 samples a segment, rounded up to 3,
        // that is 99 * 3 + 1 = 298, and the extra one at the end repeats the sample before it.
        const std::size_t expected = (n - 1) * c.perSegment + 1;
        EXPECT_EQ(b.Points_hires().size(), expected) << c.smoothIters;
        EXPECT_EQ(b.Normals_hires().size(), expected);
        EXPECT_EQ(b.Tangents_hires().size(), expected);
        EXPECT_EQ(b.Bitangents_hires().size(), expected);
        EXPECT_EQ(b.Points_hires().back(), b.Points_hires()[expected - 2]);
    }
}

TEST(FreeSplineGeometry, SmoothIters1StartsWithTwoEqualSamplesAndAZeroFrame) {
    FreeSplineGeometry b = Builder();
    b.GeneratePoints(std::vector<float>(200, 0.5f));
    ExpectNear(b.Points_hires()[0], b.Points()[1], 1e-12);
    // Two equal samples leave no direction between them, so the bitangent at index 0 is zero and
    // so are the normal and tangent. Readers of the hires lists must not expect unit vectors
    // there.
    EXPECT_EQ(b.Points_hires()[1], b.Points_hires()[0]);
    EXPECT_EQ(b.Bitangents_hires()[0], Vector3d::zero);
    EXPECT_EQ(b.Normals_hires()[0], Vector3d::zero);
    EXPECT_EQ(b.Tangents_hires()[0], Vector3d::zero);
    EXPECT_NEAR(b.Bitangents_hires()[5].Magnitude(), 1.0, 1e-12);
}

TEST(FreeSplineGeometry, OutroContinuesTheDirectionStretchedByTheCurve) {
    FreeSplineGeometry b = Builder();
    b.outroLen = 40;
    b.outroCoeff = 2.0f;
    b.outroCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    b.GeneratePoints(std::vector<float>(400, 0.5f));
    const auto& p = b.Points();
    const int n = static_cast<int>(p.size());
    const int k = n - 40;
    // The last ordinary step, from point 159 to 160, sets the direction of the whole outro. At h =
    // 20 the curve gives 0.5 and the stretch is 2, so p[180] lies 40 steps past p[160].
    const Vector3d dir = p[k] - p[k - 1];
    for (int h = 1; k + h < n; ++h) {
        const float stretch = 1.0f + 2.0f * b.outroCurve.Evaluate(static_cast<float>(h) / 40.0f);
        ExpectNear(p[k + h], p[k] + dir * h * stretch, 1e-9);
    }
}

TEST(FreeSplineGeometry, EveryRealEnvelopeSharesTheSaturatedSeed) {
    FreeSplineGeometry a = Builder();
    FreeSplineGeometry b = Builder();
    std::vector<float> env(600);
    for (std::size_t i = 0; i < env.size(); ++i) env[i] = 0.5f + 0.4f * std::sin(static_cast<float>(i) * 0.05f);
    a.GeneratePoints(env);
    b.GeneratePoints(env);
    EXPECT_EQ(a.GetSeed(), INT_MAX);
    // Exact equality on purpose: two separate builders with the same envelope and settings must
    // agree to the last bit.
    EXPECT_EQ(a.Points(), b.Points());
    EXPECT_EQ(a.Normals_hires(), b.Normals_hires());
}

TEST(FreeSplineGeometry, SilentEnvelopeGivesAFlatTrackAtMinSpeed) {
    FreeSplineGeometry b = Builder();
    b.GeneratePoints(std::vector<float>(400, 0.0f));
    const auto& p = b.Points();
    for (std::size_t i = 0; i + 1 < p.size() - b.outroLen; ++i) {
        EXPECT_EQ(p[i + 1].y, 0.0);
        EXPECT_NEAR((p[i + 1] - p[i]).Magnitude(), b.speedCoeff * b.minSpeed, 1e-6);
    }
    // Silence has a peak of zero, and scaling by it could turn into NaN, which would spread
    // through the frames. These loops would catch that.
    for (const Vector3d& v : b.Points_hires()) ASSERT_TRUE(Finite(v));
    for (const Vector3d& v : b.Normals_hires()) ASSERT_TRUE(Finite(v));
}

TEST(FreeSplineGeometry, ShortEnvelopeShortensTheOutroToHalfTheTrack) {
    FreeSplineGeometry b = Builder();
    b.outroLen = 100;
    b.GeneratePoints(std::vector<float>(120, 0.5f)); // 60 points, fewer than the outro wants
    const auto& p = b.Points();
    ASSERT_EQ(p.size(), 60u);
    // An outro of 100 doesn't fit into 60 points and is cut to 30, so it continues from point 30.
    // Without a curve or coefficient set here, the steps are even.
    const int k = 60 - 30;
    const Vector3d dir = p[k] - p[k - 1];
    for (int h = 1; k + h < 60; ++h) ExpectNear(p[k + h], p[k] + dir * h, 1e-9);
    EXPECT_NE((p[k - 1] - p[k - 2]).x, dir.x); // the part before it still swings
}

TEST(FreeSplineGeometry, RefusesAnEnvelopeTooShortForAnyTrack) {
    FreeSplineGeometry b = Builder();
    try {
        // Halving 63 drops the odd value, which leaves 31 points, one below the limit; 64 values
        // give exactly 32 and pass.
        b.GeneratePoints(std::vector<float>(63, 0.5f)); // 31 points
        FAIL() << "expected TrackTooShortError";
    } catch (const TrackTooShortError& e) {
        EXPECT_EQ(e.points(), 31);
        EXPECT_EQ(e.minValues(), 64); // 32 points of two envelope values each
        EXPECT_STREQ(e.what(), "This track is too short to race: at least 2 seconds are needed");
    }
    EXPECT_NO_THROW(b.GeneratePoints(std::vector<float>(64, 0.5f)));
}

TEST(FreeSplineGeometry, RefusesSettingsThatCannotBuild) {
    FreeSplineGeometry b = Builder();
    // Zero would mean no samples in a segment, and a downscale of zero leaves no ratio of values
    // to points. Both are refused when the track is generated, not when the field is set.
    b.smoothIters = 0.0;
    EXPECT_THROW(b.GeneratePoints(std::vector<float>(400, 0.5f)), std::invalid_argument);
    FreeSplineGeometry c = Builder();
    c.downscale = 0;
    EXPECT_THROW(c.GeneratePoints(std::vector<float>(400, 0.5f)), std::invalid_argument);
    // Queries need a generated track: asking before GeneratePoints throws.
    EXPECT_THROW(FreeSplineGeometry().GetPoint(0.5), std::logic_error);
}
