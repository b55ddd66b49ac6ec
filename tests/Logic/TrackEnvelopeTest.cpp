/*
 * Checks how SmoothedTrackEnvelope smooths a track's levels and then scales them to a peak that
 * depends on the raw loudness.
 */
#include "Logic/TrackEnvelope.h"

#include "SoundUtils/ArrayUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Korvane::Logic::SmoothedTrackEnvelope;

namespace {

// Full peaks every 50 samples over a floor of a tenth of the peak.
std::vector<float> Pulses(float peak) {
    std::vector<float> a(600, 0.1f * peak);
    for (std::size_t i = 0; i < a.size(); i += 50) a[i] = peak;
    return a;
}

float Peak(const std::vector<float>& a) { return *std::max_element(a.begin(), a.end()); }

} // namespace

TEST(TrackEnvelope, LoudTracksPeakAtOneQuietOnesAtOneAndAHalfTimesTheirPeak) {
    // The target is 1.5 times the raw peak, capped at 1: 0.9 would give 1.35 and is cut, 2/3 just
    // reaches 1, and 0.2 gives 0.3.
    EXPECT_FLOAT_EQ(Peak(SmoothedTrackEnvelope(Pulses(0.9f), 40)), 1.0f);
    EXPECT_FLOAT_EQ(Peak(SmoothedTrackEnvelope(Pulses(2.0f / 3.0f), 40)), 1.0f);
    EXPECT_FLOAT_EQ(Peak(SmoothedTrackEnvelope(Pulses(0.2f), 40)), 0.3f);
}

TEST(TrackEnvelope, ScalingKeepsTheSmoothedShape) {
    const std::vector<float> raw = Pulses(0.4f);
    std::vector<float> smooth = raw;
    SoundUtils::ArrayUtils::GaussSmooth(smooth, 40);
    const std::vector<float> scaled = SmoothedTrackEnvelope(raw, 40);
    // One sample yields the gain that all the others must share.
    const float factor = scaled[100] / smooth[100];
    for (std::size_t i = 0; i < raw.size(); ++i) EXPECT_NEAR(scaled[i], smooth[i] * factor, 1e-6f) << i;
}

TEST(TrackEnvelope, SilenceStaysZero) {
    // A peak of zero must not lead to a division by zero, even with a smoothing size above the
    // sample count.
    for (float v : SmoothedTrackEnvelope(std::vector<float>(300, 0.0f), 400)) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(SmoothedTrackEnvelope({}, 400).empty());
}
