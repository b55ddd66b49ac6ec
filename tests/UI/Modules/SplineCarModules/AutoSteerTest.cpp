/*
 * Tests the lane choice of the self-driving car as plain functions, with no world or car: a table
 * of sightings goes through ChooseLane, then come an uneven range and the single step towards a
 * lane.
 */
#include "UI/Modules/SplineCarModules/AutoSteer.h"

#include <gtest/gtest.h>

#include <vector>

using Korvane::UI::Modules::SplineCarModules::AutoSteer;
using Kind = AutoSteer::Kind;

namespace {

// A sighting is the distance ahead, the sideways position and the kind; a negative distance lies
// behind the car. The current and expected values are sideways positions too, not lane numbers.
struct LaneCase {
    const char* name;
    std::vector<AutoSteer::Sighting> seen;
    float current;
    float expected;
};

// Three lanes of 14; the car covers 60 units a second.
const LaneCase kLaneCases[] = {
    {"NothingAheadStays", {}, 0, 0},
    {"TowardsTheComingCrystal", {{30, 13, Kind::Crystal}}, 0, 14},
    {"TwoLanesAwayToo", {{30, -14.5f, Kind::Crystal}}, 14, -14},
    {"TheNearerCrystalFirst", {{50, 14, Kind::Crystal}, {15, -14, Kind::Crystal}}, 0, -14},
    {"ARowOfCrystalsBeatsOneNearer", {{20, 14, Kind::Crystal}, {25, -14, Kind::Crystal}, {35, -14, Kind::Crystal}}, 0, -14},
    {"CrystalsBehindAreGone", {{-3, 14, Kind::Crystal}}, 0, 0},
    {"AwayFromAComingPillar", {{20, 0, Kind::Pillar}}, 0, -14},
    {"APillarFarOffIsNoWorryYet", {{30, 0, Kind::Pillar}}, 0, 0},
    {"ACrystalBeforeAPillarInItsLaneIsStillTaken", {{15, 14, Kind::Crystal}, {30, 14, Kind::Pillar}}, 0, 14},
    {"NotIntoAPillarForACrystal", {{20, 14, Kind::Pillar}, {30, 14, Kind::Crystal}}, 0, 0},
    {"PillarAndCrystalBesideEachOther", {{30, 0, Kind::Crystal}, {30, 14, Kind::Pillar}}, 14, 0},
    {"BetweenTwoPillarsTheFreeLane", {{20, -14, Kind::Pillar}, {20, 0, Kind::Pillar}}, -14, 14},
    {"FarOffTheRoadIsScenery", {{30, 25, Kind::Crystal}}, 0, 0},
};

class AutoSteerLanes : public ::testing::TestWithParam<LaneCase> {};

TEST_P(AutoSteerLanes, ChoosesAsAPlayerWould) {
    const LaneCase& c = GetParam();
    // The empty braces take the default lanes, here -14, 0 and 14. The comparison is exact, so a
    // crystal at 13 must give the lane's own 14. At 60 units a second a pillar 20 ahead is a third
    // of a second away and is avoided; one 30 ahead is half a second away and is not yet.
    EXPECT_EQ(AutoSteer::ChooseLane(c.seen, c.current, {}, 60), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoSteerLanes, ::testing::ValuesIn(kLaneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoSteer, EdgesOfAnUnevenRangeAreLanes) {
    // Steps of 5 from 0 in [-7, 12]: the taps control reaches 12 by clamping.
    const std::vector<AutoSteer::Sighting> seen = {{20, 12, Kind::Crystal}};
    // From 10 a full step would give 15, so the answer is the edge itself and not a multiple of 5.
    EXPECT_EQ(AutoSteer::ChooseLane(seen, 10, {5, -7, 12}, 60), 12);
}

TEST(AutoSteer, StepsOneLaneAtATime) {
    EXPECT_EQ(AutoSteer::StepTowards(0, 14), 1);
    // Two lanes apart still gives one step: the result is a direction, not a count of lanes.
    EXPECT_EQ(AutoSteer::StepTowards(14, -14), -1);
    EXPECT_EQ(AutoSteer::StepTowards(-14, -14), 0);
}

} // namespace
