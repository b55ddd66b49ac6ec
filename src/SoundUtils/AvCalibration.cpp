/*
 * Measures taps against a click grid and boils the errors down to one offset: a first median finds
 * the outliers, a second one is taken without them.
 */
#include "SoundUtils/AvCalibration.h"

#include <algorithm>
#include <cmath>

namespace SoundUtils {

double AvCalibration::Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::optional<double> AvCalibration::Offset(std::span<const double> tapErrorsMs) {
    if (tapErrorsMs.size() < kMinTaps) return std::nullopt;
    const double median = Median({tapErrorsMs.begin(), tapErrorsMs.end()});
    std::vector<double> kept;
    for (double e : tapErrorsMs)
        if (std::abs(e - median) <= kKeepWithinMs) kept.push_back(e);
    if (kept.size() < kMinTaps) return std::nullopt;
    return Median(std::move(kept));
}

double AvCalibration::TapError(double tapMs, double firstMs, double periodMs) {
    // With clicks every 500 ms from 1000, a tap at 1730 rounds 1.46 to 1 and gives 230; an early
    // tap is measured from the first click.
    const double beats = std::round((tapMs - firstMs) / periodMs);
    return tapMs - (firstMs + std::max(0.0, beats) * periodMs);
}

} // namespace SoundUtils
