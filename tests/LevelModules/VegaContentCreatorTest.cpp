/*
 * Checks the scenery that a beat map produces: arcs over the track and obelisks scattered beside
 * it. MakeCreator builds a banked spline and a generator on it, PreGenerateContent turns the beats
 * into a plan of creations and destructions, and RunPlanTo carries the plan out up to a given
 * second. Results are read from the manager's content objects, told apart by their template names.
 * Plan times must be run in ascending order, and a planned destruction is counted only after a
 * frame has passed.
 */
#include "LevelModules/VegaContentCreator.h"

#include "Constants/CommonConstants.h"
#include "Content/Registration.h"
#include "Content/Levels/Vega/VegaSceneryTemplates.h"
#include "ContentFixture.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::VegaContentCreator;
using Korvane::LevelModules::LevelContents::Crystal;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {

constexpr float kLength = 100;
// Both ends of the song are grid points, so 1001 values make 1000 steps of 100 s / 1000.
constexpr int kCount = 1001; // a 0.1 s grid

class VegaContent : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Korvane::Content::RegisterVegaSceneryTemplates();
    }

    VegaContentCreator& MakeCreator(std::vector<float> beatMap, const std::string& mode = CommonConstants::levelArgs_mode_standard,
                                    double bank = 0) {
        spline = &Engine::GameObject::Create("Spline").AddComponent<BankedSpline>(bank);
        return MakeGeneratorOn<VegaContentCreator>(mode, std::move(beatMap), kLength, [](VegaContentCreator& g) {
            g.arc_prefab = {Korvane::Content::kVegaArcTemplate};
            g.obelisk0_prefab = {Korvane::Content::kVegaObelisk0Template};
            g.obelisk1_prefab = {Korvane::Content::kVegaObelisk1Template};
            // These are the half axes of an ellipsoid around the track point. Its height of 100 is
            // less than the minimum distance of 120, so a draw near the vertical has to be pushed
            // outwards.
            g.obeliskVolume = {300, 100, 300};
            g.obeliskMinDistance = 120;
        });
    }

    // A beat map with the given values at the given seconds.
    static std::vector<float> Beats(std::initializer_list<std::pair<float, float>> beats) {
        std::vector<float> map(kCount, 0.0f);
        // Rounding matters because the float product can fall just below the whole number, and
        // truncation would then pick the grid point before: 20 s must give index 200.
        for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
        return map;
    }

    std::vector<LevelContentObj*> Named(const char* name) const {
        std::vector<LevelContentObj*> out;
        for (auto* obj : manager->ContentObjects())
            if (obj->gameObject().name() == name) out.push_back(obj);
        return out;
    }
    // Both templates are counted together because which of the two a beat gets is drawn at random.
    std::size_t Obelisks() const {
        return Named(Korvane::Content::kVegaObelisk0Template).size() + Named(Korvane::Content::kVegaObelisk1Template).size();
    }
};

// One beat's loudness and the scenery it should bring. The cases lie just above and exactly on
// each threshold, which shows that the comparison is strict.
struct LoudCase {
    const char* name;
    float share; // of the largest beat
    std::size_t arcs, obelisks;
};

class VegaLoudBeats : public VegaContent, public ::testing::WithParamInterface<LoudCase> {};

TEST_P(VegaLoudBeats, ArcsAboveSixTenthsOfTheLargestBeatObelisksAboveFourTenths) {
    const LoudCase& c = GetParam();
    // The largest beat comes late, so at 20 s only the tested beat's scenery exists.
    auto& g = MakeCreator(Beats({{20.0f, 0.5f * c.share}, {80.0f, 0.5f}}));
    g.PreGenerateContent();
    // The tested beat's obelisk is due at 10 s and its arc at 12 s, and both last beyond 20 s. The
    // beat at 80 s brings nothing before 70 s.
    RunPlanTo(g, 20.0f);
    EXPECT_EQ(Named(Korvane::Content::kVegaArcTemplate).size(), c.arcs);
    EXPECT_EQ(Obelisks(), c.obelisks);
}

INSTANTIATE_TEST_SUITE_P(Shares, VegaLoudBeats,
                         ::testing::Values(LoudCase{"Loudest", 1.0f, 1, 1}, LoudCase{"AboveSixTenths", 0.61f, 1, 1},
                                           LoudCase{"ExactlySixTenths", 0.6f, 0, 1},
                                           LoudCase{"AboveFourTenths", 0.41f, 0, 1},
                                           LoudCase{"ExactlyFourTenths", 0.4f, 0, 0}, LoudCase{"Quiet", 0.2f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A grid beat's time is a float product, a hair off the round number: plans are run to just
// before and just after each due time.
constexpr float kHair = 1e-3f;

TEST_F(VegaContent, ArcComesEightSecondsAheadAndGoesTwoAfterObeliskTenAndTwoAndAHalf) {
    // For a beat at 30 s the obelisk lives from 20 to 32.5 s and the arc from 22 to 32 s; the
    // checks below step across these four times in order.
    auto& g = MakeCreator(Beats({{30.0f, 1.0f}}));
    g.PreGenerateContent();
    RunPlanTo(g, 20.0f - kHair);
    EXPECT_EQ(Obelisks(), 0u);
    RunPlanTo(g, 20.0f + kHair);
    EXPECT_EQ(Obelisks(), 1u);
    RunPlanTo(g, 22.0f - kHair);
    EXPECT_TRUE(Named(Korvane::Content::kVegaArcTemplate).empty());
    RunPlanTo(g, 22.0f + kHair);
    EXPECT_EQ(Named(Korvane::Content::kVegaArcTemplate).size(), 1u);

    RunPlanTo(g, 32.0f - kHair);
    Frames(1);
    EXPECT_EQ(Named(Korvane::Content::kVegaArcTemplate).size(), 1u);
    RunPlanTo(g, 32.0f + kHair);
    Frames(1);
    EXPECT_TRUE(Named(Korvane::Content::kVegaArcTemplate).empty());
    EXPECT_EQ(Obelisks(), 1u);
    RunPlanTo(g, 32.5f + kHair);
    Frames(1);
    EXPECT_EQ(Obelisks(), 0u);
}

TEST_F(VegaContent, TheArcStandsOnTheCentreLineFacingAlongTheTrackWithItsNormalUp) {
    // In radians. Rolling the track by 0.5 turns its normal to about (0.48, 0.88, 0), far enough
    // from straight up to show an arc that ignores the bank.
    const double bank = 0.5;
    auto& g = MakeCreator(Beats({{30.0f, 1.0f}}), CommonConstants::levelArgs_mode_standard, bank);
    g.PreGenerateContent();
    RunPlanTo(g, 22.0f + kHair);
    auto arcs = Named(Korvane::Content::kVegaArcTemplate);
    ASSERT_EQ(arcs.size(), 1u);
    const double t = 30.0 / kLength;
    const Vector3d p = arcs[0]->CoordsGoComponent()->PosInCoords();
    const Vector3d expected = spline->GetPoint(t);
    EXPECT_NEAR(p.x, expected.x, 1e-3);
    EXPECT_NEAR(p.y, expected.y, 1e-3);
    EXPECT_NEAR(p.z, expected.z, 1e-3);
    const glm::quat r = arcs[0]->transform().rotation();
    const glm::vec3 forward = r * glm::vec3(0, 0, 1), up = r * glm::vec3(0, 1, 0);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    EXPECT_NEAR(up.x, float(std::sin(bank)), 1e-5f) << "banked with the track";
    EXPECT_NEAR(up.y, float(std::cos(bank)), 1e-5f);
}

// Every positive grid point from 3 s to 97 s, loud enough for an obelisk.
std::vector<float> DenseLoudBeats() {
    std::vector<float> map(kCount, 0.0f);
    // From index 30 in steps of 5, that is every half second, this gives 189 beats. All are
    // equally loud, so each one passes both thresholds.
    for (std::size_t i = 30; i <= 970; i += 5) map[i] = 1.0f;
    return map;
}

TEST_F(VegaContent, ObelisksScatterAroundTheTrackPointAndNeverIntoTheCorridor) {
    Engine::Random::InitState(3);
    auto& g = MakeCreator(DenseLoudBeats());
    g.PreGenerateContent();
    int visible = 0, hidden = 0;
    std::map<std::string, int> kinds;
    std::vector<Engine::Collider*> hits;
    // Each obelisk is checked against the corridor of its own beat right after it is made.
    for (int beat = 30; beat <= 970; beat += 5) {
        const float t_sec = float(beat) / 10.0f;
        const std::size_t before = manager->ContentObjects().size();
        // Stops just after this beat's obelisk is made. The next beat is half a second later, so
        // its obelisk cannot be among the new objects.
        RunPlanTo(g, t_sec - VegaContentCreator::kObeliskLead + kHair);
        for (std::size_t i = before; i < manager->ContentObjects().size(); ++i) {
            LevelContentObj* obj = manager->ContentObjects()[i];
            const std::string& name = obj->gameObject().name();
            // Other content, such as arcs for earlier beats, is created by the same plan and has
            // no corridor to respect.
            if (name != Korvane::Content::kVegaObelisk0Template && name != Korvane::Content::kVegaObelisk1Template) continue;
            ++kinds[name];
            const Vector3d pos = obj->CoordsGoComponent()->PosInCoords();
            // An obelisk that found no free place is parked at this height, so the distance and
            // volume checks do not apply to it.
            if (pos.y == VegaContentCreator::kOutOfSightY) {
                ++hidden;
                continue;
            }
            ++visible;
            const Vector3d r = pos - spline->GetPoint(t_sec / kLength);
            EXPECT_GE(r.Magnitude(), 120.0 - 1e-3);
            // A value up to 1 means inside the ellipsoid. A draw at its top, (0, 100, 0), is moved
            // out to 120 and gives 1.44, which the next check accepts because its distance is
            // exactly the minimum.
            const double inVolume = (r.x / 300) * (r.x / 300) + (r.y / 100) * (r.y / 100) + (r.z / 300) * (r.z / 300);
            EXPECT_TRUE(inVolume <= 1 + 1e-6 || std::abs(r.Magnitude() - 120.0) < 1e-3) << "pushed out to the minimum only";
            const glm::vec3 centre = static_cast<glm::vec3>(spline->GetPoint(t_sec / kLength));
            Engine::Physics::OverlapBox(centre, {4 * 14.0f, 400, 400}, glm::quat(1, 0, 0, 0), hits, 31);
            const auto* box = obj->gameObject().GetComponentInChildren<Engine::BoxCollider>();
            // Looks for this obelisk's own collider only, since obelisks of other beats may stand
            // in this corridor: each was kept clear of its own.
            EXPECT_EQ(std::count(hits.begin(), hits.end(), box), 0) << "an obelisk over the road";
        }
    }
    // Out of the 189 obelisks, an even draw would give about 94 of each kind, so 40 leaves ample
    // room for chance.
    EXPECT_GT(visible, 100);
    EXPECT_GT(hidden, 0) << "some draws land in the corridor whatever the turn";
    EXPECT_LT(hidden, visible);
    EXPECT_GT(kinds[Korvane::Content::kVegaObelisk0Template], 40);
    EXPECT_GT(kinds[Korvane::Content::kVegaObelisk1Template], 40);
}

TEST_F(VegaContent, AnObeliskThatOverlapsTheCorridorEveryTimeEndsOutOfSight) {
    auto& g = MakeCreator(Beats({{30.0f, 1.0f}}));
    g.obeliskVolume = {0, 0, 0};
    g.obeliskMinDistance = 0; // on the track point itself: no turn can clear it
    g.PreGenerateContent();
    RunPlanTo(g, 20.0f + kHair);
    ASSERT_EQ(Obelisks(), 1u);
    LevelContentObj* obelisk = manager->ContentObjects().back();
    const Vector3d pos = obelisk->CoordsGoComponent()->PosInCoords();
    // The hidden place is x = 0, z = 0 of the coordinate system and not a point below the track at
    // 30 s.
    EXPECT_EQ(pos.x, 0.0);
    EXPECT_EQ(pos.y, VegaContentCreator::kOutOfSightY);
    EXPECT_EQ(pos.z, 0.0);
    RunPlanTo(g, 32.5f + kHair);
    Frames(1);
    EXPECT_EQ(Obelisks(), 0u) << "its planned destruction still removes it";
}

TEST_F(VegaContent, SceneryVariesBetweenPlaysWhileCrystalsAndPillarsDoNot) {
    auto play = [&](std::uint32_t sceneSeed) {
        Engine::World::Get().Reset();
        Engine::Random::InitState(sceneSeed);
        auto& g = MakeCreator(DenseLoudBeats());
        g.PreGenerateContent();
        RunPlanTo(g, 40.0f);
        // Positions are copied out as values because the reset at the start of the next play
        // discards the objects.
        std::vector<Vector3d> crystals, obelisks;
        for (auto* obj : manager->ContentObjects()) {
            const Vector3d p = obj->CoordsGoComponent()->PosInCoords();
            // Scenery objects have exactly the base type, while crystals and other playable
            // content have derived types, so the exact type separates them.
            if (typeid(*obj) != typeid(LevelContentObj)) crystals.push_back(p);
            else if (obj->gameObject().name() != Korvane::Content::kVegaArcTemplate && obj->gameObject().name() != kWall)
                obelisks.push_back(p);
        }
        return std::pair{crystals, obelisks};
    };
    const auto [crystalsA, obelisksA] = play(1);
    const auto [crystalsB, obelisksB] = play(2);
    ASSERT_FALSE(crystalsA.empty());
    ASSERT_EQ(crystalsA.size(), crystalsB.size());
    for (std::size_t i = 0; i < crystalsA.size(); ++i) EXPECT_EQ(crystalsA[i].x, crystalsB[i].x);
    ASSERT_EQ(obelisksA.size(), obelisksB.size());
    int moved = 0;
    for (std::size_t i = 0; i < obelisksA.size(); ++i) moved += obelisksA[i].x != obelisksB[i].x;
    // Only half have to differ, because obelisks hidden in both plays share x = 0 and compare as
    // unmoved.
    EXPECT_GT(moved, int(obelisksA.size()) / 2);
}

TEST_F(VegaContent, CinematicModeKeepsTheSceneryAndTheEndWall) {
    auto& g = MakeCreator(Beats({{30.0f, 1.0f}}), CommonConstants::levelArgs_mode_cinematic);
    g.PreGenerateContent();
    // At 30 s the arc and the obelisk of this beat both exist, as they are removed at 32 and 32.5
    // s.
    RunPlanTo(g, 30.0f);
    EXPECT_EQ(g.MaxCrystalsCount(), 0);
    EXPECT_EQ(Named(Korvane::Content::kVegaArcTemplate).size(), 1u);
    EXPECT_EQ(Obelisks(), 1u);
    EXPECT_EQ(Named(kWall).size(), 1u);
}

} // namespace
