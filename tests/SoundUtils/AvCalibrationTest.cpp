/*
 * Checks how a player's taps become one audio offset in milliseconds, and how a single tap is
 * measured against a regular click. A table feeds tap lists to the offset calculation, where an
 * empty optional means there were too few usable taps.
 */
#include "SoundUtils/AvCalibration.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using SoundUtils::AvCalibration;

struct CalibrationCase {
    std::string name;
    std::vector<double> taps;
    std::optional<double> offset;
};

class Calibration : public ::testing::TestWithParam<CalibrationCase> {};

TEST_P(Calibration, TheMedianOfTheSteadyTapsBecomesTheOffset) {
    const CalibrationCase& c = GetParam();
    EXPECT_EQ(AvCalibration::Offset(c.taps), c.offset);
}

// An even count averages the middle two: the first row sorts to 28, 29, 30, 30, 31, 32, 33, 35,
// giving 30.5. Eight taps must remain: the last twelve-tap row has median 0, loses its five strays
// and keeps only seven.
const CalibrationCase kCases[] = {
    {"EightSteadyTaps", {30, 32, 28, 35, 31, 29, 33, 30}, 30.5},
    {"OddCountTakesTheMiddle", {10, 12, 14, 16, 18, 20, 22, 24, 26}, 18.0},
    {"EarlyTapsGiveANegativeOffset", {-40, -42, -38, -41, -39, -40, -43, -37}, -40.0},
    {"StraysPastFiftyMsAreDropped", {40, 41, 39, 42, 38, 40, 41, 39, 300, -250}, 40.0},
    {"ExactlyFiftyAwayIsKept", {0, 0, 0, 0, 0, 0, 0, 50, -50}, 0.0},
    {"SevenTapsAreTooFew", {30, 31, 29, 30, 32, 28, 30}, std::nullopt},
    {"TooFewLeftAfterTheStraysGo", {0, 0, 0, 0, 0, 0, 0, 200, 210, 220, 230, 240}, std::nullopt},
    {"NoTaps", {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, Calibration, ::testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

TEST(CalibrationTaps, ATapIsMeasuredToTheNearestClick) {
    EXPECT_DOUBLE_EQ(AvCalibration::TapError(1530, 1500, 750), 30);   // just after the first
    EXPECT_DOUBLE_EQ(AvCalibration::TapError(2230, 1500, 750), -20);  // just before the second
    EXPECT_DOUBLE_EQ(AvCalibration::TapError(1400, 1500, 750), -100); // before the first: to the first
}

} // namespace
