/*
 * Defines a double-precision vector as a plain value type. The compound assignments do the
 * componentwise work, and the free operators apply them to a copy of the left operand. Conversions
 * to and from the float vector are explicit, so a change of precision shows at the call site.
 */
#pragma once
#include <glm/vec3.hpp>

namespace MathUtils {

// Double-precision 3-vector; all track geometry lives in these.
struct Vector3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3d(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    // Rounds each component to the nearest float: 16777217.0 becomes 16777216.0f.
    constexpr explicit operator glm::vec3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Only declared here, since the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Vector3d zero;
    static const Vector3d up;
    static const Vector3d right;

    // Needs no square root, so it suits length comparisons against a squared limit.
    constexpr double SqrMagnitude() const { return x * x + y * y + z * z; }
    double Magnitude() const;
    // Lengths not above the smallest positive double give the zero vector.
    Vector3d Normalized() const;

    static Vector3d Scale(const Vector3d& a, const Vector3d& b);
    static Vector3d Floor(const Vector3d& v);
    static Vector3d Cross(const Vector3d& a, const Vector3d& b);
    static double Dot(const Vector3d& a, const Vector3d& b);
    // Fraction clamped to 0..1; a + (b - a) * t.
    static Vector3d Lerp(const Vector3d& a, const Vector3d& b, double t);

    constexpr Vector3d operator-() const { return {-x, -y, -z}; }
    constexpr Vector3d& operator+=(const Vector3d& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3d& operator-=(const Vector3d& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3d& operator*=(double d) { x *= d; y *= d; z *= d; return *this; }
    // The divisor must not be zero; Normalized checks its length before it divides.
    constexpr Vector3d& operator/=(double d) { x /= d; y /= d; z /= d; return *this; }
    // Compares components exactly, with no tolerance, so results that differ by one rounding step
    // are unequal.
    constexpr bool operator==(const Vector3d&) const = default;
};

// The left operand is taken by value, so the compound assignment changes the copy and not the
// caller's vector.
constexpr Vector3d operator+(Vector3d a, const Vector3d& b) { return a += b; }
constexpr Vector3d operator-(Vector3d a, const Vector3d& b) { return a -= b; }
constexpr Vector3d operator*(Vector3d a, double d) { return a *= d; }
constexpr Vector3d operator*(double d, Vector3d a) { return a *= d; }
constexpr Vector3d operator/(Vector3d a, double d) { return a /= d; }

// Being inline lets many source files include these definitions without clashing at link time.
inline constexpr Vector3d Vector3d::zero{0.0, 0.0, 0.0};
inline constexpr Vector3d Vector3d::up{0.0, 1.0, 0.0};
inline constexpr Vector3d Vector3d::right{1.0, 0.0, 0.0};

} // namespace MathUtils
