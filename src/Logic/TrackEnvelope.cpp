/*
 * Turns raw amplitudes into a smoothed copy whose peak is set by comparing the peaks before and
 * after smoothing.
 */
#include "Logic/TrackEnvelope.h"

#include "SoundUtils/ArrayUtils.h"

#include <algorithm>

namespace Korvane::Logic {

namespace {

float Max(std::span<const float> a) {
    float m = 0.0f;
    for (float v : a) m = std::max(m, v);
    return m;
}

} // namespace

std::vector<float> SmoothedTrackEnvelope(std::span<const float> amplitudes, int iterations) {
    std::vector<float> smooth(amplitudes.begin(), amplitudes.end());
    const float m1 = Max(amplitudes);
    SoundUtils::ArrayUtils::GaussSmooth(smooth, iterations);
    const float m2 = Max(smooth);
    if (!(m2 > 0.0f)) return smooth; // 0 / 0 would turn every value into not-a-number
    // Raw peak 0.4 and smoothed 0.2 give 3, so the peak becomes 0.6; 0.8 and 0.5 give 2.4, capped
    // at 2, so it becomes 1.
    const float scale = std::clamp(m1 / m2 * 1.5f, 0.0f, 1.0f / m2);
    SoundUtils::ArrayUtils::Mul(smooth, scale);
    return smooth;
}

} // namespace Korvane::Logic
