/*
 * Checks axis-angle construction, rotation of vectors through operator* and in-place normalising.
 * Results are compared exactly where no rounding is expected and with a small tolerance where
 * sines and cosines come in.
 */
#include "MathUtils/QuaternionD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using MathUtils::QuaternionD;
using MathUtils::Vector3d;

namespace {

void ExpectNear(const Vector3d& a, const Vector3d& b, double eps = 1e-12) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(QuaternionD, ZeroAxisGivesIdentityWhateverTheAngle) {
    for (double angle : {0.0, 1.0, -7.5, 1e9})
        EXPECT_EQ(QuaternionD::AngleAxis(angle, Vector3d::zero), QuaternionD::Identity());
    // 1e-200 squared underflows to 0 in a double, so this axis counts as having no length and must
    // give the identity instead of a division by zero.
    EXPECT_EQ(QuaternionD::AngleAxis(1.0, Vector3d(1e-200, 0, 0)), QuaternionD::Identity());
}

TEST(QuaternionD, RotatesAboutANormalisedAxis) {
    // A quarter turn about +y (given unnormalised) takes +z to +x.
    const QuaternionD q = QuaternionD::AngleAxis(std::numbers::pi / 2, Vector3d(0, 5, 0));
    EXPECT_NEAR(q.length(), 1.0, 1e-15);
    ExpectNear(q * Vector3d(0, 0, 1), Vector3d(1, 0, 0));
    // Rotation about the vector itself leaves it alone; lengths are kept.
    const Vector3d axis(1, 2, 3);
    ExpectNear(QuaternionD::AngleAxis(0.7, axis) * axis, axis);
    EXPECT_NEAR((QuaternionD::AngleAxis(0.7, axis) * Vector3d(3, -1, 2)).Magnitude(), Vector3d(3, -1, 2).Magnitude(), 1e-12);
}

TEST(QuaternionD, NormalizeDividesByLengthAndKeepsZero) {
    QuaternionD q{0, 3, 0, 4};
    q.Normalize();
    // The length is 5. Exact equality needs a real division: 3 * (1.0 / 5) would give
    // 0.6000000000000001, not 0.6.
    EXPECT_EQ(q, QuaternionD(0, 0.6, 0, 0.8));
    QuaternionD zero{0, 0, 0, 0};
    zero.Normalize();
    EXPECT_EQ(zero, QuaternionD(0, 0, 0, 0));
}
