/*
 * Smooths, combines, scales and summarises float arrays. The blur runs pass by pass between two
 * buffers, with separate weights for the end samples, while the element-wise operations spread
 * their indices over Engine::ParallelFor. Average and GetHash run in order on the calling thread,
 * because their rounded results depend on the sequence of additions.
 */
#include "SoundUtils/ArrayUtils.h"

#include "Engine/Tasks/Tasks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace SoundUtils {
namespace {

// Two outer, two inner and one centre weight add up to 1 (0.12272 + 0.48954 + 0.38774), so a blur
// keeps the overall level.
constexpr float kOuter = 0.06136f;
constexpr float kInner = 0.24477f;
constexpr float kCentre = 0.38774f;
// The one-sided weights for the first and last sample also add up to 1.
constexpr float kEdgeSelf = 0.5583f;
constexpr float kEdgeNext = 0.3524f;
constexpr float kEdgeFar = 0.0893f;

// Reads clamped to the array, so short arrays never read outside it.
float At(std::span<const float> v, std::ptrdiff_t i) {
    // Index -1 reads element 0. The array must not be empty, since the clamp would then have an
    // upper limit below its lower one.
    return v[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(v.size()) - 1))];
}

float Kernel(float m2, float m1, float c, float p1, float p2) {
    return kOuter * m2 + kInner * m1 + kCentre * c + kInner * p1 + kOuter * p2;
}

float ClampedKernel(std::span<const float> v, std::ptrdiff_t c) {
    return Kernel(At(v, c - 2), At(v, c - 1), At(v, c), At(v, c + 1), At(v, c + 2));
}

float EdgeKernel(float self, float next, float far) { return kEdgeSelf * self + kEdgeNext * next + kEdgeFar * far; }

// src must not be empty and dst must not overlap it, because each output needs its neighbours'
// values from before the pass.
void SmoothPass(std::span<const float> src, std::span<float> dst) {
    const std::size_t last = src.size() - 1;
    dst[0] = EdgeKernel(At(src, 0), At(src, 1), At(src, 2));
    if (last == 0) return;
    // Written as c + 2 <= last because last - 2 would wrap for short arrays. Five samples give
    // just c = 2.
    for (std::size_t c = 2; c + 2 <= last; ++c) dst[c] = Kernel(src[c - 2], src[c - 1], src[c], src[c + 1], src[c + 2]);
    // Positions 1 and L - 2 use the interior kernel with the edge sample repeated for the tap that
    // falls outside the array, so they are smoothed like their neighbours and a constant stays constant.
    if (last >= 2) {
        // With three samples both lines write the same value to position 1.
        dst[1] = ClampedKernel(src, 1);
        dst[last - 1] = ClampedKernel(src, static_cast<std::ptrdiff_t>(last) - 1);
    }
    const auto l = static_cast<std::ptrdiff_t>(last);
    dst[last] = EdgeKernel(At(src, l), At(src, l - 1), At(src, l - 2));
}

// Runs before any parallel work, so a throw leaves the first array untouched.
void RequireCovers(std::span<float> a, std::span<const float> b) {
    if (b.size() < a.size()) throw std::invalid_argument("ArrayUtils::Sum: second array is shorter than the first");
}

} // namespace

void ArrayUtils::GaussSmooth(std::span<float> arr, int iterations) {
    if (iterations <= 0 || arr.empty()) return;
    std::vector<float> other(arr.size());
    GaussSmooth(arr, iterations, other);
}

// scratch must not overlap arr; its contents are overwritten.
void ArrayUtils::GaussSmooth(std::span<float> arr, int iterations, std::span<float> scratch) {
    if (iterations <= 0 || arr.empty()) return;
    if (scratch.size() < arr.size()) throw std::invalid_argument("ArrayUtils::GaussSmooth: scratch is shorter than the array");
    std::span<float> src = arr;
    std::span<float> dst = scratch.first(arr.size());
    for (int pass = 0; pass < iterations; ++pass) {
        SmoothPass(src, dst);
        // Swaps the views, not the data, so src holds the latest result after each pass.
        std::swap(src, dst);
    }
    // An odd number of passes ends in scratch and needs copying back; an even number already ends
    // in arr.
    if (src.data() != arr.data()) std::copy(src.begin(), src.end(), arr.begin());
}

void ArrayUtils::Sum(std::span<float> a, std::span<const float> b, float f0, float f1) {
    RequireCovers(a, b);
    Engine::ParallelFor(0, a.size(), [&](std::size_t i) { a[i] = a[i] * f0 + b[i] * f1; });
}

void ArrayUtils::Sum(std::span<float> a, std::span<const float> b) {
    RequireCovers(a, b);
    Engine::ParallelFor(0, a.size(), [&](std::size_t i) { a[i] = a[i] + b[i]; });
}

void ArrayUtils::Mul(std::span<float> a, float f) {
    Engine::ParallelFor(0, a.size(), [&](std::size_t i) { a[i] = a[i] * f; });
}

float ArrayUtils::Average(std::span<const float> a) {
    float sum = 0.0f;
    for (float v : a) sum += v;
    return sum / static_cast<float>(a.size());
}

std::int32_t ArrayUtils::GetHash(std::span<const float> arr) {
    // For {1, 2}: h starts at 2, becomes 2 * 17 + 1 = 35, then 35 * 17 + 2 = 597.
    float h = static_cast<float>(arr.size());
    for (float v : arr) h = h * 17.0f + v;
    // Converting NaN or an out-of-range float to an integer is undefined, so these cases are
    // settled before the cast.
    if (std::isnan(h)) return 0;
    if (h >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (h <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(h);
}

} // namespace SoundUtils
