/*
 * Evaluates Catmull-Rom curves through a row of points in two ways. The uniform path picks four
 * neighbouring points and hands them to one cubic polynomial. The centripetal path looks up a
 * table of knots, which CalculateCatmulRomTimes has to fill beforehand, and blends four points
 * with the Barry-Goldman pyramid. Nothing is kept between calls, so the caller owns both arrays
 * and must refill the knots when the points move.
 */
#include "Splines/SplineUtils.h"

#include "MathUtils/SaturatingCast.h"

#include <cmath>
#include <limits>

namespace Splines {

using MathUtils::Vector3d;

namespace {

// Clamp as the evaluators define it: the lower bound wins when the bounds cross.
template <typename T>
T ClampLowFirst(T v, T lo, T hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

// x^0.5 with the power rule: -inf gives +inf, anything else the absolute value of the square root.
double PowHalf(double v) {
    // sqrt of minus infinity would be NaN, hence the separate case; fabs turns the -0 that sqrt
    // passes through into +0.
    if (v == -std::numeric_limits<double>::infinity()) return std::numeric_limits<double>::infinity();
    return std::fabs(std::sqrt(v));
}

// (a * wa + b * wb) * k, the step of the Barry-Goldman pyramid.
Vector3d Weighted(const Vector3d& a, double wa, const Vector3d& b, double wb, double k) {
    return (a * wa + b * wb) * k;
}

} // namespace

Vector3d SplineUtils::GetCubicSpline(double t, const Vector3d& p0, const Vector3d& p1, const Vector3d& p2,
                                     const Vector3d& p3) {
    // At t = 0 only 0.5 * 2 * p1 is left, which is p1. At t = 1 the p0, p1 and p3 terms cancel and
    // 0.5 * 2 * p2 gives p2, so neighbouring segments meet.
    const double t2 = t * t;
    const double t3 = t * t * t;
    return 0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                  (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * t3);
}

Vector3d SplineUtils::GetCubicSmooth(std::span<const Vector3d> arr, double t) {
    const int n = static_cast<int>(arr.size());
    const int m = n - 1;
    // With n = 10 and t = 0.5, t * m is 4.5, so k is 4, the points are 3 to 6 and local comes out
    // as 0.5. Below t = 1 / m, k stays 1 and local goes negative, which extrapolates backwards.
    const int k = ClampLowFirst(MathUtils::SaturatingTrunc<int>(std::floor(t * m)), 1, n - 5);
    const int i0 = ClampLowFirst(k - 1, 0, m);
    const int i1 = ClampLowFirst(k, 0, m);
    const int i2 = ClampLowFirst(k + 1, 0, m);
    const int i3 = ClampLowFirst(k + 2, 0, m);
    const double t1 = static_cast<double>(i1) / m;
    const double t2 = static_cast<double>(i2) / m;
    const double local = (t - t1) / (t2 - t1);
    return GetCubicSpline(local, arr[i0], arr[i1], arr[i2], arr[i3]);
}

double SplineUtils::GetCatmulRomTime(double t, const Vector3d& p0, const Vector3d& p1) {
    const double d2 = (p1 - p0).SqrMagnitude();
    // The inner root turns the squared distance into the distance, the outer one takes its square
    // root: points 9 apart (d2 = 81) move the knot on by 3.
    return t + PowHalf(PowHalf(d2));
}

Vector3d SplineUtils::GetCatmulRomSmooth(double t_targ, std::span<const Vector3d> points,
                                         std::span<const double> times) {
    const int n = static_cast<int>(points.size());
    const double f = t_targ * (n - 1);
    // Each segment needs a neighbour on both sides, so i1 stays within 1 to n - 3. With n = 6 and
    // t_targ = 0.5, f is 2.5, the points are 1 to 4 and frac is 0.5.
    const int i1 = ClampLowFirst(MathUtils::SaturatingTrunc<int>(f), 1, n - 3);
    const int i0 = ClampLowFirst(i1 - 1, 0, n - 4);
    const int i2 = ClampLowFirst(i1 + 1, 2, n - 2);
    const int i3 = ClampLowFirst(i1 + 2, 3, n - 1);

    // The clamp holds the curve at points[1] while f is below 1 and at points[n - 2] once f passes
    // n - 2, instead of extrapolating.
    const double frac = ClampLowFirst(f - i1, 0.0, 1.0);
    const double u = times[i1] + (times[i2] - times[i1]) * frac;

    const Vector3d& p0 = points[i0];
    const Vector3d& p1 = points[i1];
    const Vector3d& p2 = points[i2];
    const Vector3d& p3 = points[i3];
    const double t0 = times[i0];
    // The knots are rebuilt by the same steps that fill the table, so t1 and t2 agree with
    // times[i1] and times[i2], between which u was placed. A table made from other points would
    // break that match.
    const double t1 = GetCatmulRomTime(t0, p0, p1);
    const double t2 = GetCatmulRomTime(t1, p1, p2);
    const double t3 = GetCatmulRomTime(t2, p2, p3);

    // Three levels of linear blends narrow four points to one. At u = t1 the result is p1, at u =
    // t2 it is p2.
    const Vector3d a1 = Weighted(p0, t1 - u, p1, u - t0, 1.0 / (t1 - t0));
    const Vector3d a2 = Weighted(p1, t2 - u, p2, u - t1, 1.0 / (t2 - t1));
    const Vector3d a3 = Weighted(p2, t3 - u, p3, u - t2, 1.0 / (t3 - t2));
    const Vector3d b1 = Weighted(a1, t2 - u, a2, u - t0, 1.0 / (t2 - t0));
    const Vector3d b2 = Weighted(a2, t3 - u, a3, u - t1, 1.0 / (t3 - t1));
    const Vector3d c = Weighted(b1, t2 - u, b2, u - t1, 1.0 / (t2 - t1));

    // Neighbouring points in the same place have equal knots, and the resulting 1 / 0 times zero
    // can give NaN; the start of the segment stands in for it.
    if (std::isnan(c.x) || std::isnan(c.y) || std::isnan(c.z)) return p1;
    return c;
}

void SplineUtils::CalculateCatmulRomTimes(std::span<const Vector3d> points, std::span<double> times) {
    // The caller sets times[0], and points must be at least as long as times. Starting from 0,
    // distances of 4 and 9 give the knots 0, 2 and 5.
    for (size_t i = 0; i + 1 < times.size(); ++i) times[i + 1] = GetCatmulRomTime(times[i], points[i], points[i + 1]);
}

} // namespace Splines
