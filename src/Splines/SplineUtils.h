#pragma once
#include "MathUtils/Vector3d.h"

#include <span>

namespace Splines {

// Stateless double-precision spline evaluators. The global parameter of the smooth evaluators is
// the fraction 0..1 of the index range (t * (n - 1) is a fractional point index), not a time.
class SplineUtils {
public:
    using Vector3d = MathUtils::Vector3d;

    // Uniform Catmull-Rom between p1 (t = 0) and p2 (t = 1); t is not clamped.
    static Vector3d GetCubicSpline(double t, const Vector3d& p0, const Vector3d& p1, const Vector3d& p2,
                                   const Vector3d& p3);
    // Needs at least two points. Beyond (n - 4) / (n - 1) it extrapolates the last used segment.
    static Vector3d GetCubicSmooth(std::span<const Vector3d> arr, double t);
    // t plus the square root of the distance: centripetal knot spacing.
    static double GetCatmulRomTime(double t, const Vector3d& p0, const Vector3d& p1);
    // Centripetal Catmull-Rom through points[1] .. points[n - 2]; needs n >= 4 and times of the same length.
    static Vector3d GetCatmulRomSmooth(double t_targ, std::span<const Vector3d> points, std::span<const double> times);
    // Fills times[1..] from times[0].
    static void CalculateCatmulRomTimes(std::span<const Vector3d> points, std::span<double> times);
};

} // namespace Splines
