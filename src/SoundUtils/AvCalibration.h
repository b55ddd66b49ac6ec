#pragma once
#include <optional>
#include <span>
#include <vector>

namespace SoundUtils {

// The audio–visual offset from taps on a click track: each tap's distance (ms, late positive) to
// the nearest click. Taps more than 50 ms from the median are dropped; with at least 8 left,
// their median is the offset.
struct AvCalibration {
    static constexpr double kKeepWithinMs = 50.0;
    static constexpr std::size_t kMinTaps = 8;

    static std::optional<double> Offset(std::span<const double> tapErrorsMs);
    static double Median(std::vector<double> values);
    // The tap's distance to the nearest click of a track with clicks every `periodMs` from `firstMs`.
    static double TapError(double tapMs, double firstMs, double periodMs);
};

} // namespace SoundUtils
