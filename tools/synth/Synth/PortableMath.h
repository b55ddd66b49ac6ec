#pragma once
#include <cmath>

namespace Synth {

// The synthesiser's transcendental functions, worked out in double precision and rounded once to
// float. The single-precision library functions differ in their last bit between processors (and
// between x86-64 machines with and without FMA), and the filters carry such a bit on into later
// samples; a last-bit difference of the double-precision functions almost never survives the
// rounding, so every machine renders the same demo tracks and test fixtures.
inline float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
inline float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
inline float Exp(float x) { return static_cast<float>(std::exp(static_cast<double>(x))); }
inline float Tanh(float x) { return static_cast<float>(std::tanh(static_cast<double>(x))); }
inline float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }

} // namespace Synth
