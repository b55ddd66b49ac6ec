/*
 * Checks the rings LegacyContentCreator plans on a straight track of 100 s: which beats get one,
 * when it comes and goes, and how it is placed and turned. Each test hands MakeCreator a beat map,
 * calls PreGenerateContent, moves the plan forward with RunPlanTo and reads the rings back from
 * the content register by name. Planning has to come before running, and time only moves forward
 * within a test. A removed ring leaves the register only once a frame has run.
 */
#include "LevelModules/LegacyContentCreator.h"

#include "Constants/CommonConstants.h"
#include "Content/Levels/Legacy/LegacySceneryTemplates.h"
#include "ContentFixture.h"
#include "Engine/Core/Random.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::LegacyContentCreator;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {

constexpr float kLength = 100;
constexpr int kCount = 1001; // a 0.1 s grid
constexpr float kHair = 1e-3f;

class LegacyContent : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Korvane::Content::RegisterLegacySceneryTemplates();
    }
    LegacyContentCreator& MakeCreator(std::vector<float> beatMap) {
        spline = &Engine::GameObject::Create("Spline").AddComponent<StraightSpline>();
        return MakeGeneratorOn<LegacyContentCreator>(CommonConstants::levelArgs_mode_standard, std::move(beatMap), kLength,
                                                   [](LegacyContentCreator& g) {
                                                       g.ring_prefab = {Korvane::Content::kLegacyRingTemplate};
                                                   });
    }
    static std::vector<float> Beats(std::initializer_list<std::pair<float, float>> beats) {
        std::vector<float> map(kCount, 0.0f);
        // 30 s becomes 30 / 100 * 1000 = index 300. Times outside 0..100 would write past the map.
        for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
        return map;
    }
    std::vector<LevelContentObj*> Rings() const {
        std::vector<LevelContentObj*> out;
        for (auto* obj : manager->ContentObjects())
            if (obj->gameObject().name() == std::string(Korvane::Content::kLegacyRingTemplate)) out.push_back(obj);
        return out;
    }
};

struct RingCase {
    const char* name;
    float share; // of the largest beat
    std::size_t rings;
};

class LegacyLoudBeats : public LegacyContent, public ::testing::WithParamInterface<RingCase> {};

TEST_P(LegacyLoudBeats, RingsStandOnBeatsAboveHalfTheLargest) {
    // The largest beat comes late, so at 20 s only the tested beat's ring can exist.
    auto& g = MakeCreator(Beats({{20.0f, 0.5f * GetParam().share}, {80.0f, 0.5f}}));
    // The largest beat is 0.5 and not 1, so the limit is 0.25 and a limit of a fixed half would
    // fail the loudest case. ExactlyHalf gives 0.5 * 0.5 = 0.25, which floats hold exactly, so it
    // really tests that the comparison is strict.
    g.PreGenerateContent();
    RunPlanTo(g, 20.0f);
    EXPECT_EQ(Rings().size(), GetParam().rings);
}

INSTANTIATE_TEST_SUITE_P(Shares, LegacyLoudBeats,
                         ::testing::Values(RingCase{"Loudest", 1.0f, 1}, RingCase{"AboveHalf", 0.51f, 1},
                                           RingCase{"ExactlyHalf", 0.5f, 0}, RingCase{"Quiet", 0.2f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegacyContent, ARingComesFiveSecondsAheadAndGoesTenAfter) {
    auto& g = MakeCreator(Beats({{30.0f, 1.0f}}));
    g.PreGenerateContent();
    RunPlanTo(g, 25.0f - kHair);
    EXPECT_TRUE(Rings().empty());
    RunPlanTo(g, 25.0f + kHair);
    EXPECT_EQ(Rings().size(), 1u);
    RunPlanTo(g, 40.0f - kHair);
    Frames(1);
    // The frame before this check makes sure the ring is truly still planned to stay, not just
    // waiting for its removal to complete.
    EXPECT_EQ(Rings().size(), 1u);
    RunPlanTo(g, 40.0f + kHair);
    Frames(1);
    EXPECT_TRUE(Rings().empty());
}

TEST_F(LegacyContent, RingsCentreOnTheTrackFacingAlongItTurnedByTheirOwnAngleUpToAHundredDegrees) {
    std::vector<float> beats(kCount, 0.0f);
    for (int s = 10; s < 90; s += 2) beats[std::size_t(s * 10)] = 1.0f;
    Engine::Random::InitState(7);
    auto& g = MakeCreator(beats);
    g.PreGenerateContent();
    // No frame follows, so rings whose ten seconds are over are still registered. After a frame
    // only the beats from 76 s on would be left, too few for the check below.
    RunPlanTo(g, 85.0f);
    const auto rings = Rings();
    ASSERT_GE(rings.size(), 20u);
    std::set<int> turns;
    for (LevelContentObj* ring : rings) {
        const Vector3d p = ring->CoordsGoComponent()->PosInCoords();
        EXPECT_NEAR(p.x, 0.0, 1e-6) << "on the centre line";
        EXPECT_NEAR(p.y, 0.0, 1e-6);
        const glm::quat r = ring->transform().rotation();
        const glm::vec3 forward = r * glm::vec3(0, 0, 1), up = r * glm::vec3(0, 1, 0);
        EXPECT_NEAR(forward.z, 1.0f, 1e-5f) << "along the travel";
        // The straight track's normal is +y; the ring's up is it turned about the travel, towards -x.
        const float degrees = glm::degrees(std::atan2(-up.x, up.y));
        // An unturned ring has up = (0, 1) and gives 0 degrees; a quarter turn has up = (-1, 0)
        // and gives 90. The range of atan2 reaches 180, so 100 does not wrap round.
        EXPECT_GE(degrees, -1e-3f);
        EXPECT_LE(degrees, 100.0f + 1e-3f);
        // Sorts the angles into steps of ten degrees, 37 falling into step 3, so that a shared or
        // nearly constant angle would fill too few steps.
        turns.insert(int(degrees / 10.0f));
    }
    EXPECT_GE(turns.size(), 5u) << "each ring draws its own angle";
}

} // namespace
