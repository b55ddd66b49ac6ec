#pragma once
#include <cstdint>
#include <span>

namespace SoundUtils {

// Numeric routines shared by the analysis, the track builders, the content creators and the
// visualizers. Single precision, in the order of operations written in each routine.
class ArrayUtils {
public:
    // `iterations` passes of a five-tap Gaussian blur; zero or fewer leave `arr` unchanged.
    static void GaussSmooth(std::span<float> arr, int iterations);
    // The same with a caller's scratch array of at least arr's length: nothing is allocated.
    static void GaussSmooth(std::span<float> arr, int iterations, std::span<float> scratch);
    // a[i] = a[i] * f0 + b[i] * f1 for every index of `a`; `b` must be at least as long.
    static void Sum(std::span<float> a, std::span<const float> b, float f0, float f1);
    // a[i] = a[i] + b[i] for every index of `a`; `b` must be at least as long.
    static void Sum(std::span<float> a, std::span<const float> b);
    static void Mul(std::span<float> a, float f);
    // NaN for an empty array.
    static float Average(std::span<const float> a);
    // h = length; h = h * 17 + v for each v; truncated to int32 (saturating, NaN gives 0).
    static std::int32_t GetHash(std::span<const float> arr);
};

} // namespace SoundUtils
