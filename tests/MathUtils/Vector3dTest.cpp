/*
 * Checks the double-precision vector's products, normalising, arithmetic and conversion to and
 * from glm::vec3, with inputs chosen so that nearly every result can be compared exactly.
 */
#include "MathUtils/Vector3d.h"

#include <gtest/gtest.h>

#include <limits>

using MathUtils::Vector3d;

TEST(Vector3d, CrossFollowsTheRightHandRule) {
    EXPECT_EQ(Vector3d::Cross(Vector3d::right, Vector3d::up), Vector3d(0, 0, 1));
    EXPECT_EQ(Vector3d::Cross(Vector3d(0, 0, 1), Vector3d::right), Vector3d::up);
    // x = 2*6 - 3*5 = -3, y = 3*4 - 1*6 = 6, z = 1*5 - 2*4 = -3; swapping the operands would flip
    // every sign.
    EXPECT_EQ(Vector3d::Cross(Vector3d(1, 2, 3), Vector3d(4, 5, 6)), Vector3d(-3, 6, -3));
}

TEST(Vector3d, NormalizedGivesZeroOnlyAtOrBelowTheSmallestDouble) {
    EXPECT_EQ(Vector3d().Normalized(), Vector3d::zero);
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Vector3d(tiny, 0, 0).Normalized(), Vector3d::zero);
    // The length is the root of the squared sum, so a vector too small to square is zero too.
    EXPECT_EQ(Vector3d(0, 0, -1e-170).Normalized(), Vector3d::zero);
    // 1e-150 squared is about 1e-300, which a double still holds, so the direction survives.
    EXPECT_EQ(Vector3d(0, 0, -1e-150).Normalized(), Vector3d(0, 0, -1));
    EXPECT_EQ(Vector3d(3, 0, 4).Normalized(), Vector3d(0.6, 0, 0.8));
}

TEST(Vector3d, ArithmeticScaleFloorAndLerp) {
    const Vector3d a(1.5, -2.5, 3);
    EXPECT_EQ(a + Vector3d(1, 1, 1), Vector3d(2.5, -1.5, 4));
    EXPECT_EQ(a - a, Vector3d::zero);
    EXPECT_EQ(-a, Vector3d(-1.5, 2.5, -3));
    EXPECT_EQ(a * 2.0, Vector3d(3, -5, 6));
    EXPECT_EQ(a / 2.0, Vector3d(0.75, -1.25, 1.5));
    EXPECT_EQ(Vector3d::Scale(a, Vector3d(2, 0, -1)), Vector3d(3, 0, -3));
    // Floor rounds towards minus infinity; truncation would give -2500 here.
    EXPECT_EQ(Vector3d::Floor(Vector3d(-2500.5, 0.99, 7)), Vector3d(-2501, 0, 7));
    EXPECT_DOUBLE_EQ(Vector3d::Dot(a, Vector3d(2, 2, 2)), 4.0);
    EXPECT_DOUBLE_EQ(Vector3d(2, 3, 6).Magnitude(), 7.0);
    EXPECT_EQ(Vector3d::Lerp(Vector3d::zero, a, 0.5), Vector3d(0.75, -1.25, 1.5));
    // The factor is clamped to 1, so 3.0 stops at the end point instead of running on to 3a.
    EXPECT_EQ(Vector3d::Lerp(Vector3d::zero, a, 3.0), a);
}

TEST(Vector3d, ConvertsToAndFromTheEngineVector) {
    const Vector3d d(0.1, -1e10, 2.5);
    const auto v = static_cast<glm::vec3>(d);
    EXPECT_EQ(v, glm::vec3(0.1f, -1e10f, 2.5f));
    // 0.1f widened to double is not 0.1, so the expected x has to pass through float too; -1e10
    // and 2.5 are exact in both types.
    EXPECT_EQ(Vector3d(v), Vector3d(static_cast<double>(0.1f), -1e10, 2.5));
}
