#pragma once
#include <span>
#include <vector>

namespace Korvane::Logic {

// The envelope a level hands its track builder: the raw amplitudes Gauss-smoothed `iterations`
// times, then scaled so that the smoothed peak becomes the smaller of 1.5 x the raw peak and 1.
// A silent envelope stays all zero (there is no peak to scale by).
std::vector<float> SmoothedTrackEnvelope(std::span<const float> amplitudes, int iterations);

} // namespace Korvane::Logic
