/*
 * Holds the out-of-line arithmetic of the double vector. Normalized relies on Magnitude, which
 * takes the root of the squared sum, so components near 1e-170 square to zero and give the zero
 * vector.
 */
#include "MathUtils/Vector3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MathUtils {

double Vector3d::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3d Vector3d::Normalized() const {
    const double length = Magnitude();
    if (length > std::numeric_limits<double>::denorm_min()) return *this / length;
    return zero;
}

Vector3d Vector3d::Scale(const Vector3d& a, const Vector3d& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vector3d Vector3d::Floor(const Vector3d& v) { return {std::floor(v.x), std::floor(v.y), std::floor(v.z)}; }

// Argument order matters: Cross(right, up) is (0, 0, 1), and swapping the two flips the sign.
Vector3d Vector3d::Cross(const Vector3d& a, const Vector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Vector3d::Dot(const Vector3d& a, const Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3d Vector3d::Lerp(const Vector3d& a, const Vector3d& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace MathUtils
