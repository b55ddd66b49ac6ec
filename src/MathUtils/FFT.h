#pragma once
#include <complex>
#include <span>

namespace MathUtils {

// Radix-2 forward transform in single precision, scaled by 1/M.
class FFT {
public:
    // In place. M is the largest power of two not above the length; entries 0..M-1 are transformed
    // and every entry is then scaled by 1/M.
    static void CalculateFFT(std::span<std::complex<float>> samples);
};

} // namespace MathUtils
