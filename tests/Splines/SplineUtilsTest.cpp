/*
 * Checks the curve functions of SplineUtils at places where the right answer is known: control
 * points, straight lines, and both ends of the range. GetCubicSmooth needs only the points, while
 * GetCatmulRomSmooth also needs one knot time per point, which CalculateCatmulRomTimes must have
 * filled in first. Both take a position from 0 to 1 over the whole list, so k / (n - 1) stands for
 * point k.
 */
#include "Splines/SplineUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using MathUtils::Vector3d;
using Splines::SplineUtils;

namespace {

std::vector<double> Knots(const std::vector<Vector3d>& points) {
    // The vector must already have one entry per point, since the times are written in place. The
    // first entry is the starting time and is kept, so these knots begin at 0.
    std::vector<double> times(points.size(), 0.0);
    SplineUtils::CalculateCatmulRomTimes(points, times);
    return times;
}

// An irregular, non-collinear polyline.
std::vector<Vector3d> Wiggle(int n) {
    std::vector<Vector3d> points;
    // y grows with every step, so no two points coincide and the knot times strictly increase,
    // while the distances between neighbours vary.
    for (int i = 0; i < n; ++i) points.emplace_back(std::sin(i * 1.3) * 4.0, i * 0.5, i * i * 0.25);
    return points;
}

// Equal up to the rounding of the weighted sums.
void ExpectClose(const Vector3d& a, const Vector3d& b) {
    // The tolerance grows with the size of the expected point but never drops below 1e-13. A point
    // about 12.8 from the origin gets about 1.28e-12.
    const double eps = 1e-13 * std::max(1.0, b.Magnitude());
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(SplineUtils, CubicSplineRunsFromP1ToP2) {
    const Vector3d p0(-1, 7, 2), p1(0, 0, 0), p2(3, 1, -2), p3(9, 9, 9);
    EXPECT_EQ(SplineUtils::GetCubicSpline(0.0, p0, p1, p2, p3), p1);
    EXPECT_EQ(SplineUtils::GetCubicSpline(1.0, p0, p1, p2, p3), p2);
}

TEST(SplineUtils, CubicSmoothAtTheEndExtrapolatesTheLastUsedSegment) {
    // Evenly spaced points on a line: the cubic through them is the line itself, so the end of the
    // curve (the segment from point 5 to 6, run on to local time 4) lands on point 9.
    std::vector<Vector3d> line;
    for (int k = 0; k < 10; ++k) line.emplace_back(k, 2.0 * k, -k);
    const Vector3d end = SplineUtils::GetCubicSmooth(line, 1.0);
    EXPECT_NEAR(end.x, 9, 1e-12);
    EXPECT_NEAR(end.y, 18, 1e-12);
    EXPECT_NEAR(end.z, -9, 1e-12);
    const std::vector<Vector3d> arr = Wiggle(10);
    // Inside the range it passes through the control points.
    const Vector3d mid = SplineUtils::GetCubicSmooth(arr, 3.0 / 9.0);
    EXPECT_NEAR(mid.x, arr[3].x, 1e-12);
    EXPECT_NEAR(mid.z, arr[3].z, 1e-12);
}

TEST(SplineUtils, CatmulRomTimesAddTheSquareRootOfEachDistance) {
    const std::vector<Vector3d> points{{0, 0, 0}, {0, 0, 4}, {3, 0, 4}, {3, 0, 4}};
    std::vector<double> times{10.0, -1, -1, -1};
    SplineUtils::CalculateCatmulRomTimes(points, times);
    // Each time is the previous one plus the square root of the distance: 10 + √4 = 12, then 12 +
    // √3. The last two points coincide, so their times are equal.
    EXPECT_EQ(times, (std::vector<double>{10.0, 12.0, 12.0 + std::sqrt(3.0), 12.0 + std::sqrt(3.0)}));
    EXPECT_EQ(SplineUtils::GetCatmulRomTime(1.0, Vector3d(0, 0, 0), Vector3d(0, 16, 0)), 5.0);
}

TEST(SplineUtils, CatmulRomSmoothReproducesAnEvenlySpacedLine) {
    std::vector<Vector3d> points;
    for (int i = 0; i < 12; ++i) points.emplace_back(2.0 * i, -1.0 * i, 0.5 * i);
    const std::vector<double> times = Knots(points);
    const int n = static_cast<int>(points.size());
    // The first and last points only shape the curve and are not on it, so the loop covers points
    // 1 to 10 of the twelve.
    for (int k = 1; k <= n - 2; ++k) {
        const Vector3d p = SplineUtils::GetCatmulRomSmooth(static_cast<double>(k) / (n - 1), points, times);
        EXPECT_NEAR(p.x, points[k].x, 1e-12) << k;
        EXPECT_NEAR(p.y, points[k].y, 1e-12) << k;
        EXPECT_NEAR(p.z, points[k].z, 1e-12) << k;
    }
    // Half way between two points of a line is the midpoint.
    const Vector3d half = SplineUtils::GetCatmulRomSmooth(4.5 / (n - 1), points, times);
    // Position 4.5 lies between points 4 and 5, whose x values are 8 and 10.
    EXPECT_NEAR(half.x, 9.0, 1e-12);
}

TEST(SplineUtils, CatmulRomSmoothRunsFromTheSecondToTheSecondToLastPoint) {
    const std::vector<Vector3d> points = Wiggle(9);
    const std::vector<double> times = Knots(points);
    ExpectClose(SplineUtils::GetCatmulRomSmooth(0.0, points, times), points[1]);
    // With nine points, 0.5 / 8 is position 0.5, which is held at point 1. In the same way 7.5
    // below is held at point 7. Clamping gives identical inputs, so exact equality holds.
    EXPECT_EQ(SplineUtils::GetCatmulRomSmooth(0.5 / 8.0, points, times), SplineUtils::GetCatmulRomSmooth(0.0, points, times));
    ExpectClose(SplineUtils::GetCatmulRomSmooth(1.0, points, times), points[7]);
    EXPECT_EQ(SplineUtils::GetCatmulRomSmooth(7.5 / 8.0, points, times), SplineUtils::GetCatmulRomSmooth(1.0, points, times));
}

TEST(SplineUtils, CoincidentPointsFallBackToTheControlPoint) {
    // Points 1 and 2 are the same, which gives the knots 0, 1, 1, 2, 3, 4. The segment between
    // them has no width, and dividing by it would give NaN.
    std::vector<Vector3d> points{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
    const std::vector<double> times = Knots(points);
    // Divided by the five intervals, these positions all fall in the segment from point 1 to point
    // 2, up to just before its end.
    for (double f : {1.0, 1.25, 1.5, 1.99}) {
        const Vector3d p = SplineUtils::GetCatmulRomSmooth(f / 5.0, points, times);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << f;
        EXPECT_EQ(p, points[1]) << f;
    }
}
