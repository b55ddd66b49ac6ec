#pragma once
#include <cmath>
#include <concepts>
#include <limits>

namespace MathUtils {

// Truncation toward zero that never overflows: values beyond the range give the nearest limit,
// not-a-number gives 0.
template <std::integral Int, std::floating_point Real>
constexpr Int SaturatingTrunc(Real v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<Real>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v >= static_cast<Real>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

} // namespace MathUtils
