/*
 * Builds rotations from an angle and axis and applies them to vectors. AngleAxis normalizes its
 * result because the product with a vector holds as a rotation only for unit quaternions.
 */
#include "MathUtils/QuaternionD.h"

#include <cmath>
#include <limits>

namespace MathUtils {

QuaternionD QuaternionD::AngleAxis(double radians, const Vector3d& axis) {
    if (axis.SqrMagnitude() <= std::numeric_limits<double>::denorm_min()) return Identity();
    const double half = radians / 2.0;
    const Vector3d v = axis.Normalized() * std::sin(half);
    QuaternionD q{v.x, v.y, v.z, std::cos(half)};
    q.Normalize();
    return q;
}

double QuaternionD::length() const { return std::sqrt(x * x + y * y + z * z + w * w); }

void QuaternionD::Normalize() {
    const double len = length();
    if (len == 0.0) {
        *this = {0.0, 0.0, 0.0, 0.0};
        return;
    }
    x /= len;
    y /= len;
    z /= len;
    w /= len;
}

Vector3d operator*(const QuaternionD& q, const Vector3d& v) {
    const Vector3d u{q.x, q.y, q.z};
    // For unit q, q v q^-1 reduces to v + w t + u x t with t = 2 (u x v), which saves two full
    // quaternion products.
    const Vector3d t = Vector3d::Cross(u, v) * 2.0;
    return v + t * q.w + Vector3d::Cross(u, t);
}

} // namespace MathUtils
