#include "Content/Levels/LevelKit.h"
#include "Support/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

using namespace Korvane;
using Logic::LevelTrackValues;
using Logic::SplineArrays;
using Logic::SplineKind;

namespace {

// Every theme's build values as the level design gives them; a registered theme must match its row.
const std::map<std::string, LevelTrackValues>& DesignedThemes() {
    static const std::map<std::string, LevelTrackValues> rows{
        {"Celestial", {300, SplineKind::Free, SplineArrays::Fine, 4}},
        {"Colorful", {5, SplineKind::Offset, SplineArrays::Fine, 2}},
        {"DistantLands", {200, SplineKind::Free, SplineArrays::Fine, 2}},
        {"Fireworks", {400, SplineKind::Free, SplineArrays::Coarse, 2}},
        {"Horizon", {400, SplineKind::Free, SplineArrays::Fine, 2}},
        {"Legacy", {400, SplineKind::Offset, SplineArrays::Coarse, 2}}, // the terrain follows the offset builder
        {"Legacy_2", {300, SplineKind::Free, SplineArrays::Fine, 4}},
        {"New_Kyoto", {500, SplineKind::Free, SplineArrays::Fine, 2}},
        {"Reborn", {300, SplineKind::Free, SplineArrays::Fine, 4}},
        // The ground-tile themes lay their tiles along x = 0: their tracks are the offset builder's,
        // which keeps near that line (the free builder wanders thousands of units sideways).
        {"Retro", {300, SplineKind::Offset, SplineArrays::Fine, 2}},
        {"Retro_2", {5, SplineKind::Offset, SplineArrays::Fine, 2}},
        // Seeker's companion flies along the offset builder; Station's rooms stand along the depth
        // axis, which only the offset track keeps to.
        {"Seeker", {400, SplineKind::Offset, SplineArrays::Fine, 4}},
        {"Station", {400, SplineKind::Offset, SplineArrays::Fine, 2}},
        {"Vega", {400, SplineKind::Free, SplineArrays::Fine, 2}},
    };
    return rows;
}

std::vector<std::string> BuiltThemeNames() {
    Content::RegisterAll();
    std::vector<std::string> names;
    for (const auto& theme : Content::BuiltLevelThemes()) names.push_back(theme.name);
    return names;
}

std::vector<MathUtils::Vector3d> CsvPoints(const std::string& csv) {
    std::vector<MathUtils::Vector3d> points;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        double index, x, y, z;
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf", &index, &x, &y, &z) == 4) points.push_back({x, y, z});
    }
    return points;
}

} // namespace

TEST(LevelKit, EveryRegisteredThemeHasItsDesignedBuildValues) {
    Content::RegisterAll();
    ASSERT_FALSE(Content::BuiltLevelThemes().empty());
    for (const auto& theme : Content::BuiltLevelThemes()) {
        SCOPED_TRACE(theme.name);
        const auto row = DesignedThemes().find(theme.name);
        ASSERT_NE(row, DesignedThemes().end());
        EXPECT_EQ(theme.track.smoothingPasses, row->second.smoothingPasses);
        EXPECT_EQ(theme.track.builder, row->second.builder);
        EXPECT_EQ(theme.track.arrays, row->second.arrays);
        EXPECT_EQ(theme.track.contentCallsPerFrame, row->second.contentCallsPerFrame);
        EXPECT_EQ(theme.levelStateTemplate, "LevelState_" + theme.name);
    }
}

TEST(LevelKit, TheThemeListKnowsExactlyTheRegisteredThemesAsBuilt) {
    Content::RegisterAll();
    for (const auto& theme : Content::Themes()) {
        SCOPED_TRACE(theme.name);
        const auto* built = Content::FindBuiltLevelTheme(theme.name);
        EXPECT_EQ(theme.levelStateTemplate, built ? built->levelStateTemplate : "");
    }
    EXPECT_EQ(Content::FindTheme("Vega")->levelStateTemplate, "LevelState_Vega");
}

class LevelKitTrack : public TestSupport::LevelFixture, public ::testing::WithParamInterface<std::string> {};

// `korvane track --level THEME` prints the track that theme's level builds from the same file.
TEST_P(LevelKitTrack, TheTrackCommandPrintsTheLevelsOwnTrack) {
    const std::string file = TestSupport::Fixture("click_44100_stereo.wav");
    auto* level = EnterLevel(GetParam(), file);
    ASSERT_NE(level, nullptr);
    const auto& expected = level->SplineBuilder()->Points();
    const auto run = TestSupport::RunKorvane("track " + file + " --level " + GetParam() + " --csv");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto printed = CsvPoints(run.out);
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const double tolerance = 1e-8 * std::max(1.0, expected[i].Magnitude());
        ASSERT_NEAR(printed[i].x, expected[i].x, tolerance) << i;
        ASSERT_NEAR(printed[i].y, expected[i].y, tolerance) << i;
        ASSERT_NEAR(printed[i].z, expected[i].z, tolerance) << i;
    }
    // The level smoothed its envelope with the theme's own passes.
    EXPECT_EQ(level->TrackValues().smoothingPasses, Content::FindBuiltLevelTheme(GetParam())->track.smoothingPasses);
}

INSTANTIATE_TEST_SUITE_P(BuiltThemes, LevelKitTrack, ::testing::ValuesIn(BuiltThemeNames()),
                         [](const auto& info) { return info.param; });
