/*
 * Tests the content generator that the themes build on, in two halves. The BeatWalk tests call
 * PreGenerateContent and read what the generator recorded: the crystals and pillars it planned and
 * the grid indices it walked. The ContentPlan tests mostly plan single objects by hand, then
 * advance the plan and look at what stands in the world. Both halves rely on the planning being
 * finished before the plan runs, and on a frame passing before a planned removal shows.
 */
#include "Constants/CommonConstants.h"
#include "ContentFixture.h"
#include "Engine/Core/Object.h"
#include "Support/LogCapture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdlib>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::LevelContents::Crystal;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using Korvane::LevelModules::LevelContents::Pillar;

namespace {

constexpr const char* kStandard = CommonConstants::levelArgs_mode_standard;

class BeatWalk : public ContentWorld {};

// The beat at 10.25 s is the telling one: it is 0.25 s after the crystal at 10.0 s but only 0.15 s
// after the silent beat at 10.1 s, so it gets nothing. The beat at 10.5 s is 0.25 s after that one
// and gets a crystal.
TEST_F(BeatWalk, ACrystalNeedsMoreThanAFifthOfASecondSinceThePreviousPositiveBeat) {
    // A 0.05 s grid over 100 s; the gaps are measured from the previous positive beat, crystal or not.
    auto& g = MakeGenerator(kStandard, BeatsAt({10.0f, 10.1f, 10.25f, 10.5f}, 100, 2001), 100);
    g.PreGenerateContent();
    auto crystals = g.Of("crystal");
    ASSERT_EQ(crystals.size(), 2u);
    EXPECT_NEAR(crystals[0].t_sec, 10.0f, 1e-4);
    EXPECT_NEAR(crystals[1].t_sec, 10.5f, 1e-4);
    EXPECT_EQ(g.MaxCrystalsCount(), 2);
}

TEST_F(BeatWalk, DeadZonesAtBothEndsCarryNothing) {
    auto& g = MakeGenerator(kStandard, BeatsAt({1.9f, 2.5f, 97.5f, 98.1f}, 100, 1001), 100);
    g.PreGenerateContent();
    auto crystals = g.Of("crystal");
    ASSERT_EQ(crystals.size(), 2u);
    EXPECT_NEAR(crystals[0].t_sec, 2.5f, 1e-4);
    EXPECT_NEAR(crystals[1].t_sec, 97.5f, 1e-4);
    // The theme's per-index step sees exactly the indices inside the window (2 s < t < 98 s).
    EXPECT_EQ(g.walkedIndices.front(), 21);
    // On the 0.1 s grid, index 20 is 2.0 s and index 980 is 98.0 s. Both bounds are strict, so the
    // walk runs from 21 to 979, which is 979 - 21 + 1 = 959 indices.
    EXPECT_EQ(g.walkedIndices.back(), 979);
    EXPECT_EQ(g.walkedIndices.size(), 959u);
}

// Every other grid point is a beat: 0.5 s apart, so each one gets a crystal.
std::vector<float> DenseBeats(int count) {
    std::vector<float> map(static_cast<std::size_t>(count), 0.0f);
    // The half second holds for 401 values over 100 s, a grid of 0.25 s. With 1001 values the
    // beats would be only 0.2 s apart, which is not more than the gap a crystal needs.
    for (std::size_t i = 0; i < map.size(); i += 2) map[i] = 1.0f;
    return map;
}

TEST_F(BeatWalk, LanesStepAtMostOneAndPillarsNeverShareTheCrystalsLane) {
    int pillars = 0, crystals = 0;
    // Each seed yields about 191 crystals, from 2.5 s to 97.5 s, so some 3800 draws stand behind
    // the pillar share checked at the end and its tolerance is wide.
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::World::Get().Reset();
        auto& g = MakeGenerator(kStandard, DenseBeats(401), 100, seed);
        g.PreGenerateContent();
        ASSERT_FALSE(g.planned.empty());
        const auto& first = g.planned.front();
        EXPECT_EQ(first.kind, "crystal");
        EXPECT_TRUE(first.offset == -14 || first.offset == 0) << "seed " << seed; // lane 0 or 1
        float lastCrystal = first.offset;
        for (std::size_t i = 1; i < g.planned.size(); ++i) {
            const auto& p = g.planned[i];
            if (p.kind == "crystal") {
                // Lanes are 14 units apart, at -14, 0 and 14, so a jump from one edge to the other
                // would give 28.
                EXPECT_LE(std::abs(p.offset - lastCrystal), 14.0f) << "seed " << seed;
                lastCrystal = p.offset;
                ++crystals;
            } else {
                // A pillar is recorded right after the crystal of the same beat, so the entry
                // before it must be that crystal.
                EXPECT_EQ(g.planned[i - 1].kind, "crystal"); // beside the crystal of its beat
                EXPECT_EQ(g.planned[i - 1].t_sec, p.t_sec);
                EXPECT_NE(g.planned[i - 1].offset, p.offset);
                ++pillars;
            }
        }
    }
    // About one crystal in five gets a pillar.
    EXPECT_NEAR(double(pillars) / crystals, 0.2, 0.04);
}

TEST_F(BeatWalk, TheSameBeatsAndSeedGiveTheSameContent) {
    auto& a = MakeGenerator(kStandard, DenseBeats(401), 100, 42);
    a.PreGenerateContent();
    // A copy, because the reset below clears the world the first generator lives in.
    auto first = a.planned;
    Engine::World::Get().Reset();
    auto& b = MakeGenerator(kStandard, DenseBeats(401), 100, 42);
    b.PreGenerateContent();
    EXPECT_EQ(b.planned, first);
    Engine::World::Get().Reset();
    auto& c = MakeGenerator(kStandard, DenseBeats(401), 100, 43);
    c.PreGenerateContent();
    // Without this, a generator that ignored its seed would pass as well.
    EXPECT_NE(c.planned, first);
}

TEST_F(BeatWalk, ATrackLeaningTowardsZGetsNoPillars) {
    auto& g = MakeGenerator(kStandard, DenseBeats(401), 100, 7, 0.3);
    g.PreGenerateContent();
    // Shows that the walk did run, so the missing pillars are due to the lean and not to an empty
    // plan.
    EXPECT_FALSE(g.Of("crystal").empty());
    EXPECT_TRUE(g.Of("pillar").empty());
}

TEST_F(BeatWalk, FewerThanTwoLanesAreRefused) {
    auto& g = MakeGenerator(kStandard, DenseBeats(401), 100);
    // The lanes are replaced after construction; the planning is what checks them.
    g.lines = {0};
    EXPECT_THROW(g.PreGenerateContent(), std::invalid_argument);
}

class ContentPlan : public ContentWorld {};

TEST_F(ContentPlan, ModesDecideWhatIsPlanned) {
    struct Case {
        const char* mode;
        bool crystals, pillars;
    };
    for (Case c : {Case{CommonConstants::levelArgs_mode_standard, true, true},
                   Case{CommonConstants::levelArgs_mode_hard, true, true},
                   Case{CommonConstants::levelArgs_mode_free, true, false},
                   Case{CommonConstants::levelArgs_mode_cinematic, false, false}}) {
        Engine::World::Get().Reset();
        // The counters belong to the fixture, so resetting the world does not clear them.
        crystalsBuilt = pillarsBuilt = 0;
        auto& g = MakeGenerator(c.mode, DenseBeats(401), 100);
        g.PreGenerateContent();
        const int walkedCrystals = int(g.Of("crystal").size()); // the walk draws the same in every mode
        EXPECT_EQ(g.MaxCrystalsCount(), c.crystals ? walkedCrystals : 0) << c.mode;
        // Starts below zero because objects for early beats are due before the music begins. The
        // small steps with a frame each let objects come and go as in play, which is why builds
        // are counted instead of living objects.
        for (float t = -5; t <= 100; t += 0.25f) {
            RunPlanTo(g, t);
            Frames(1);
        }
        EXPECT_EQ(crystalsBuilt, c.crystals ? walkedCrystals : 0) << c.mode;
        EXPECT_EQ(pillarsBuilt > 0, c.pillars) << c.mode;
        if (c.pillars) {
            // The walk records its pillars in every mode, so this compares what was built with
            // what was drawn.
            EXPECT_EQ(pillarsBuilt, int(g.Of("pillar").size())) << c.mode;
        }
    }
}

TEST_F(ContentPlan, APillarForABeatAtThreeSecondsComesWithTheFirstCall) {
    auto& g = MakeGenerator(kStandard, {}, 100);
    g.CreatePillar(0.03f, 3.0f, 14.0f);
    g.CreateEndWall();
    // Each call carries out at most one due action and tells whether there was one. The pillar is
    // due five seconds before its beat, 3 - 5 = -2 s, and so comes ahead of the wall.
    EXPECT_TRUE(g.TryCreateNext(0)); // due at -2 s: before the audio has even started
    ASSERT_EQ(Live<Pillar>().size(), 1u);
    EXPECT_EQ(manager->ContentObjects().size(), 1u);
    EXPECT_TRUE(g.TryCreateNext(0)); // then the end wall at 0
    EXPECT_EQ(manager->ContentObjects().size(), 2u);
    // Nothing more is due at 0: the next action is the pillar's removal at 3 + 1.25 = 4.25 s.
    EXPECT_FALSE(g.TryCreateNext(0));
    EXPECT_TRUE(g.TryCreateNext(4.25f)); // the pillar's destruction, 1.25 s after its beat
    // However late the time, nothing is left, so the end wall has no removal planned.
    EXPECT_FALSE(g.TryCreateNext(1000));
}

TEST_F(ContentPlan, ObjectsStandAtTheirLaneFacingTheTravel) {
    auto& g = MakeGenerator(kStandard, {}, 100);
    g.CreateCrystal(0.5f, 50.0f, -14.0f);
    g.CreatePillar(0.5f, 50.0f, 14.0f);
    g.CreatePillar(0.5f, 50.0f, -14.0f);
    // Late enough for all three to have come and early enough that none has gone.
    RunPlanTo(g, 48);
    ASSERT_EQ(Live<Crystal>().size(), 1u);
    ASSERT_EQ(Live<Pillar>().size(), 2u);
    auto* crystal = Live<Crystal>()[0]->CoordsGoComponent();
    // The first argument of CreateCrystal is a share of the track, so 0.5 lands at z = 499.5,
    // between two whole units.
    EXPECT_EQ(crystal->PosInCoords(), MathUtils::Vector3d(-14, 0, 0.5 * 999));
    EXPECT_EQ(crystal->Coords(), coords);
    const glm::vec3 forward = crystal->RotationInCoords() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1, 1e-6);
    // A pillar on the positive side is turned round; one on the negative side is not.
    const glm::vec3 right = Live<Pillar>()[0]->CoordsGoComponent()->RotationInCoords() * glm::vec3(0, 0, 1);
    // The two pillars are told apart by creation order, the one at +14 being made first.
    const glm::vec3 left = Live<Pillar>()[1]->CoordsGoComponent()->RotationInCoords() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(right.z, -1, 1e-6);
    EXPECT_NEAR(left.z, 1, 1e-6);
    // The half turn is about the vertical, so the pillar still stands upright; a turn about x
    // would also flip the forward vector but stand it on its head.
    EXPECT_NEAR((Live<Pillar>()[0]->CoordsGoComponent()->RotationInCoords() * glm::vec3(0, 1, 0)).y, 1, 1e-6);
}

TEST_F(ContentPlan, ObjectsGoAfterTheirBeatExceptInTheFinalStretch) {
    auto& g = MakeGenerator(kStandard, {}, 100); // final stretch: the last 32 s
    g.CreateCrystal(0.5f, 50.0f, 0);
    g.CreatePillar(0.5f, 50.0f, 14);
    g.CreateCrystal(0.7f, 70.0f, 0);
    // The crystal goes half a second after its beat, at 50.5 s, and the pillar 1.25 s after, at
    // 51.25 s. The final stretch begins at 100 - 32 = 68 s, so only the crystal at 70 s falls
    // inside it.
    RunPlanTo(g, 50.49f);
    Frames(1);
    EXPECT_EQ(Live<Crystal>().size(), 1u);
    RunPlanTo(g, 50.5f);
    Frames(1); // destruction completes at the frame's end, and the register lets go
    EXPECT_EQ(Live<Crystal>().size(), 0u);
    EXPECT_EQ(Live<Pillar>().size(), 1u);
    RunPlanTo(g, 51.25f);
    Frames(1);
    EXPECT_EQ(Live<Pillar>().size(), 0u);
    RunPlanTo(g, 99999);
    Frames(1);
    EXPECT_EQ(Live<Crystal>().size(), 1u); // the crystal at 70 s stays to the end
    // An empty timeline proves that no removal was ever planned for the last crystal, not just
    // that it has not come due.
    EXPECT_TRUE(g.ActionTimelineObj().Empty());
}

TEST_F(ContentPlan, TheEndWallStandsOneHundredPointsBeforeTheEnd) {
    auto& g = MakeGenerator(kStandard, {}, 100, 7, 0, 1000);
    g.CreateEndWall();
    RunPlanTo(g, 0);
    ASSERT_EQ(manager->ContentObjects().size(), 1u);
    const LevelContentObj* wall = manager->ContentObjects()[0];
    // With 1000 points the wall takes index 1000 - 100 = 900.
    EXPECT_EQ(wall->CoordsGoComponent()->PosInCoords(), spline->Points()[900]);
    EXPECT_NEAR((wall->transform().rotation() * glm::vec3(0, 0, 1)).z, 1, 1e-6);
    // A track shorter than the offset puts it at the first point instead of failing.
    Engine::World::Get().Reset();
    // With 50 points the index would be -50, so it is held at 0.
    auto& shortTrack = MakeGenerator(kStandard, {}, 100, 7, 0, 50);
    shortTrack.CreateEndWall();
    RunPlanTo(shortTrack, 0);
    EXPECT_EQ(manager->ContentObjects()[0]->CoordsGoComponent()->PosInCoords(), spline->Points()[0]);
}

TEST_F(ContentPlan, ASplineBuilderThatIsNoBuilderIsRefused) {
    TestSupport::LogCapture log;
    Engine::World::Get().BeginConstruction();
    auto& g = Engine::GameObject::Create("Generator").AddComponent<WalkingGenerator>();
    // The field takes any component, and the cast to a points builder happens only when
    // PointsCreator is called. A wrong type gives null and one logged error instead of an
    // exception reaching the caller.
    g.pointsCreator = &Engine::GameObject::Create("NotASpline").AddComponent<Korvane::LevelModules::LevelContentManager>();
    Engine::World::Get().EndConstruction();
    EXPECT_EQ(g.PointsCreator(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "bad_cast"), 1);
}

TEST_F(ContentPlan, TheRegisterFollowsCreationAndDestruction) {
    auto& g = MakeGenerator(kStandard, {}, 100);
    g.CreateCrystal(0.1f, 10, 0);
    g.CreateCrystal(0.2f, 20, 0);
    RunPlanTo(g, 18);
    // A copy of the list, so it keeps both pointers while the register shrinks. The first
    // crystal's removal at 10.5 s has already run, but no frame has ended, so both are still
    // registered.
    auto objs = manager->ContentObjects();
    ASSERT_EQ(objs.size(), 2u);
    EXPECT_EQ(objs[0]->ContentManager(), manager);
    Engine::DestroyImmediate(objs[0]->gameObject());
    // An immediate destruction takes the object off the register at once, with no frame needed.
    EXPECT_EQ(manager->ContentObjects(), std::vector<LevelContentObj*>{objs[1]});
    EXPECT_FALSE(manager->TryRemoveObj(*objs[0]));
    // Returns true because the object was registered; this takes it off the list without going
    // through its destruction.
    EXPECT_TRUE(manager->TryRemoveObj(*objs[1]));
    EXPECT_TRUE(manager->ContentObjects().empty());
}

} // namespace
