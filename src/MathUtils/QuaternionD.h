#pragma once
#include "MathUtils/Vector3d.h"

namespace MathUtils {

// Double-precision rotation used by the track builders to bank their frames.
struct QuaternionD {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;

    constexpr QuaternionD() = default;
    constexpr QuaternionD(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr QuaternionD Identity() { return {0.0, 0.0, 0.0, 1.0}; }
    // An axis whose squared length is not above the smallest positive double gives the identity.
    static QuaternionD AngleAxis(double radians, const Vector3d& axis);

    double length() const;
    // A zero quaternion stays zero.
    void Normalize();

    constexpr bool operator==(const QuaternionD&) const = default;
};

Vector3d operator*(const QuaternionD& q, const Vector3d& v);

} // namespace MathUtils
