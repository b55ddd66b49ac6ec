// The themes' scenery shapes keep out of the car's way, and ground pieces join.
#include "Content/Levels/DistantLands/DistantLandsSceneryMeshes.h"
#include "Content/Levels/Fireworks/FireworksSceneryMeshes.h"
#include "Content/Levels/Horizon/HorizonSceneryMeshes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Korvane::Content;

namespace {

// The room the car needs on the road: its whole slide range (±14) with its width, and its height
// with the crystals floating above it.
constexpr float kCorridorHalfWidth = 17.5f;
constexpr float kCorridorHeight = 9.0f;

// `meshes` is a function rather than a list, so a shape is built inside the test that checks it
// and not while the table is being initialised.
struct OverTheRoadCase {
    const char* name;
    std::function<std::vector<MeshUtils::MeshData_f>()> meshes;
    float raise; // where the template puts the meshes above the track point
    float minTop; // the shape reaches at least this high over the road
};

// The overloads flatten each shape's own struct into a plain list, so that one test can walk the
// parts of every shape in the same way.
std::vector<MeshUtils::MeshData_f> Parts(FireworksSceneryMeshes::Arc arc) { return {arc.frame, arc.bulbs}; }
std::vector<MeshUtils::MeshData_f> Parts(HorizonSceneryMeshes::Ark ark) { return {ark.core, ark.rings}; }

// The Horizon arks are shifted by -kSeaDepth before they are measured, so their minTop of 20
// counts from the road's level and not from the ark's own origin.
const OverTheRoadCase kOverTheRoad[] = {
    {"FireworksRoundArch", [] { return Parts(FireworksSceneryMeshes::RoundArch()); }, 0.0f, 30.0f},
    {"FireworksGarlandGate", [] { return Parts(FireworksSceneryMeshes::GarlandGate()); }, 0.0f, 26.0f},
    {"HorizonSingleArk", [] { return Parts(HorizonSceneryMeshes::SingleArk()); }, -HorizonSceneryMeshes::kSeaDepth, 20.0f},
    {"HorizonNestedArk", [] { return Parts(HorizonSceneryMeshes::NestedArk()); }, -HorizonSceneryMeshes::kSeaDepth, 20.0f},
    {"DistantLandsGate",
     [] {
         auto gate = DistantLandsSceneryMeshes::StoneGate();
         return std::vector{gate.stone, gate.inlays};
     },
     0.0f, 35.0f},
};

class OverTheRoad : public ::testing::TestWithParam<OverTheRoadCase> {};

// The corridor is the open box |x| < 17.5, -1 < y < 9, at any z, tested after `raise` is added. A
// vertex at x = 10, y = 5 fails; one at x = 17.5, y = 5 or at x = 10, y = 9 passes, because the
// limits are strict.
TEST_P(OverTheRoad, SpansTheRoadAndLeavesTheCarsCorridorClear) {
    float top = -1e9f;
    int vertices = 0;
    for (const MeshUtils::MeshData_f& md : GetParam().meshes()) {
        ASSERT_TRUE(md.vertices && !md.vertices->empty());
        ASSERT_TRUE(md.triangles && !md.triangles->empty());
        for (glm::vec3 v : *md.vertices) {
            v.y += GetParam().raise;
            ++vertices;
            top = std::max(top, v.y);
            const bool inCorridor = std::abs(v.x) < kCorridorHalfWidth && v.y > -1.0f && v.y < kCorridorHeight;
            EXPECT_FALSE(inCorridor) << "a vertex at (" << v.x << ", " << v.y << ", " << v.z << ")";
            // Stops at the first vertex in the way, so a badly placed shape gives one message
            // instead of one for each vertex.
            if (inCorridor) return;
        }
    }
    EXPECT_GT(vertices, 0);
    EXPECT_GE(top, GetParam().minTop);
}

INSTANTIATE_TEST_SUITE_P(Themes, OverTheRoad, ::testing::ValuesIn(kOverTheRoad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FireworksSceneryMeshes, BulbsCarryTheFestivalColoursAndEveryArcHasFireworks) {
    for (const auto& arc : {FireworksSceneryMeshes::RoundArch(), FireworksSceneryMeshes::GarlandGate()}) {
        ASSERT_TRUE(arc.bulbs.colors.has_value());
        ASSERT_EQ(arc.bulbs.colors->size(), arc.bulbs.vertices->size());
        // Gathers the distinct colours by exact comparison, so two bulbs count as one colour only
        // if all four components are equal.
        std::vector<glm::vec4> colours;
        for (const glm::vec4& c : *arc.bulbs.colors)
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        EXPECT_EQ(colours.size(), 5u);
        EXPECT_FALSE(arc.burstPoints.empty());
        for (const glm::vec3& p : arc.burstPoints) EXPECT_GT(p.y, kCorridorHeight);
    }
}

TEST(DistantLandsSceneryMeshes, DunePiecesJoinEndToEndAndLieUnderTheRoad) {
    const float length = DistantLandsSceneryMeshes::kGroundLength;
    // Takes 130 samples across the tile, from x = -2400 to 2373. Equal heights at z = 0 and z =
    // length mean that tiles laid one length apart meet without a step.
    for (float x = -2400.0f; x <= 2400.0f; x += 37.0f)
        EXPECT_NEAR(DistantLandsSceneryMeshes::DuneHeight(x, 0.0f), DistantLandsSceneryMeshes::DuneHeight(x, length), 1e-3f)
            << x;
    const auto dunes = DistantLandsSceneryMeshes::DuneTile();
    float lowZ = 1e9f, highZ = -1e9f, top = -1e9f;
    for (const glm::vec3& v : *dunes.vertices) {
        lowZ = std::min(lowZ, v.z);
        highZ = std::max(highZ, v.z);
        top = std::max(top, v.y);
    }
    // The tile has to start exactly at its origin: with tiles placed at multiples of the length,
    // any other start would shift every seam.
    EXPECT_FLOAT_EQ(lowZ, 0.0f);
    EXPECT_FLOAT_EQ(highZ, length); // the depth the content creator steps by
    EXPECT_LT(top, -5.0f) << "below the road";
    // Colours are matched to vertices by index, so the two lists must be equally long.
    ASSERT_TRUE(dunes.colors && dunes.colors->size() == dunes.vertices->size());
}

} // namespace
