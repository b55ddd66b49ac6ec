// The recipes of the ground-tile themes' creators: Colorful's tiles, Retro's palms and city, Retro_2's
// palms, ranges and background.
#include "LevelModules/ColorfulContentCreator.h"
#include "LevelModules/RetroContentCreator.h"
#include "LevelModules/Retro_2ContentCreator.h"

#include "Constants/CommonConstants.h"
#include "Constants/PrefsConstants.h"
#include "ContentFixture.h"
#include "Engine/Core/Random.h"
#include "LevelModules/LevelContents/Ground.h"
#include "Managers/QualityManager.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::Constants::PrefsConstants;
using Korvane::LevelModules::ColorfulContentCreator;
using Korvane::LevelModules::RetroContentCreator;
using Korvane::LevelModules::Retro_2ContentCreator;
using Korvane::LevelModules::LevelContents::Ground;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using Korvane::Managers::QualityManager;

namespace {

constexpr float kLength = 100;
constexpr int kCount = 1001; // a beat-map value every 0.1 s
constexpr float kHair = 1e-3f; // grid times are float products a hair off the round number
constexpr const char* kPalm0 = "Test_Palm0";
constexpr const char* kPalm1 = "Test_Palm1";
constexpr const char* kGround = "Test_Ground";
constexpr const char* kCity = "Test_City";
constexpr const char* kBuilding = "Test_Building";
constexpr const char* kRange = "Test_Range";
constexpr const char* kBackground = "Test_Background";

void BuildScenery(Engine::GameObject& root) {
    root.AddComponent<LevelContentObj>().coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
}

class GroundAndPalms : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        for (const char* name : {kPalm0, kPalm1, kCity, kRange, kBackground}) Engine::Templates::Register(name, BuildScenery);
        // Tiles carry the real Ground component instead of the plain content object, so tests can
        // find them by type through Live.
        Engine::Templates::Register(kGround, [](Engine::GameObject& root) {
            root.AddComponent<Ground>().coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
        });
        // A building gets no content object, so it does not show up in the register; the tests
        // count buildings as children of the city.
        Engine::Templates::Register(kBuilding, [](Engine::GameObject&) {});
        QualityManager::SetQuality(PrefsConstants::prefs_quality_medium, 1);
    }
    void TearDown() override {
        // The quality is static state that outlives the world. FarBackgrounds changes it, so it is
        // put back here or the next test would inherit it.
        QualityManager::SetQuality(PrefsConstants::prefs_quality_medium, 1);
        ContentWorld::TearDown();
    }

    template <class Creator>
    Creator& Make(std::vector<float> beatMap, const std::function<void(Creator&)>& values = {}) {
        spline = &Engine::GameObject::Create("Spline").AddComponent<StraightSpline>();
        return MakeGeneratorOn<Creator>(CommonConstants::levelArgs_mode_standard, std::move(beatMap), kLength, [&](Creator& g) {
            g.ground_prefab = {kGround};
            g.groundLength = 50;
            // The test is made at compile time, so the palm fields are never looked up on
            // ColorfulContentCreator, which need not have them.
            if constexpr (!std::is_same_v<Creator, ColorfulContentCreator>) {
                g.palm0_prefab = {kPalm0};
                g.palm1_prefab = {kPalm1};
                g.palmSlideOffset = 30;
            }
            if constexpr (std::is_same_v<Creator, RetroContentCreator>) g.cityBackground_prefab = {kCity};
            if constexpr (std::is_same_v<Creator, Retro_2ContentCreator>) {
                g.mountains_prefab = {kRange};
                // A step longer than the 100 s track means no range is ever due. Tests that want
                // ranges lower it through the values callback.
                g.mountainsDelta_sec = 1000;
                g.background_prefab = {kBackground};
            }
            // Runs last so a test's own values win over the defaults above. The check matters
            // because calling an empty std::function throws.
            if (values) values(g);
        });
    }

    // Filters the register by object name and keeps its order. The names passed in must differ
    // from one another, since an object is added once for each name it matches.
    std::vector<LevelContentObj*> Named(const std::vector<const char*>& names) const {
        std::vector<LevelContentObj*> out;
        for (auto* obj : manager->ContentObjects())
            for (const char* name : names)
                if (obj->gameObject().name() == name) out.push_back(obj);
        return out;
    }
    std::vector<LevelContentObj*> Palms() const { return Named({kPalm0, kPalm1}); }

    // Turns seconds into grid indices: 40 s becomes 40 / 100 * 1000 = index 400. Rounding absorbs
    // float error that truncation would turn into the index below. Times must lie in 0..100, as
    // the index is not checked, and a later pair on the same index overwrites the earlier one.
    static std::vector<float> Beats(std::initializer_list<std::pair<float, float>> beats) {
        std::vector<float> map(kCount, 0.0f);
        for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
        return map;
    }
};

// ---- ground tiles ---------------------------------------------------------------------------------

struct TileCase {
    const char* name;
    // A sample belongs to the cell whose far end is the next multiple of this length. With 50, z =
    // 0 gives the tile at 0, z = 10..50 the tile at 50, and so on to z = 960..990 with the tile at
    // 1000, which makes 21. With 7 each of the 100 samples from 0 to 990 falls in a cell of its
    // own, so some cells get no tile.
    int groundLength;
    std::size_t tiles; // the straight track runs z = 0..999; the walk samples every 10 units of z
};

class GroundTiles : public GroundAndPalms, public ::testing::WithParamInterface<TileCase> {};

TEST_P(GroundTiles, OneTilePerCellTheTrackCrossesAtTheCellsFarEnd) {
    const TileCase& c = GetParam();
    auto& g = Make<ColorfulContentCreator>(Beats({}), [&](ColorfulContentCreator& g) { g.groundLength = c.groundLength; });
    g.PreGenerateContent();
    // One run to the end is enough to see every tile, because the plan never removes them.
    RunPlanTo(g, kLength);
    std::set<double> cells;
    for (Ground* tile : Live<Ground>()) {
        const MathUtils::Vector3d p = tile->CoordsGoComponent()->PosInCoords();
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        // The exact comparison holds because positions are whole multiples of a whole length,
        // which a double stores without error.
        EXPECT_EQ(std::fmod(p.z, double(c.groundLength)), 0.0) << "a tile stands on a cell boundary";
        EXPECT_TRUE(cells.insert(p.z).second) << "one tile per cell";
    }
    EXPECT_EQ(cells.size(), c.tiles);
    EXPECT_EQ(*cells.begin(), 0.0);
    // The last sample is z = 990, so the last tile stands at 990 for length 10, at 994 for length
    // 7 and at 1000 for the two longer ones.
    EXPECT_GE(*cells.rbegin(), 990.0) << "the far end of the track is covered";
}

INSTANTIATE_TEST_SUITE_P(Steps, GroundTiles,
                         ::testing::Values(TileCase{"TilesFinerThanTheWalk", 7, 100}, TileCase{"TilesOfTheWalksStep", 10, 100},
                                           TileCase{"FiveStepsATile", 50, 21}, TileCase{"OneTileForAll", 1000, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundAndPalms, ATileComesFifteenSecondsBeforeTheMusicFirstReachesItsCellAndIsNeverPlannedAway) {
    auto& g = Make<ColorfulContentCreator>(Beats({}));
    g.PreGenerateContent();
    // Cell 500 covers z 451..500; the walk first samples it at 46 s (z = 460).
    auto tileAt = [&](double z) {
        for (Ground* tile : Live<Ground>())
            if (tile->CoordsGoComponent()->PosInCoords().z == z) return true;
        return false;
    };
    // The tile is due at 46 - 15 = 31 s. Checking a hair to each side pins the moment without
    // depending on how the float sum rounds.
    RunPlanTo(g, 31.0f - kHair);
    EXPECT_FALSE(tileAt(500));
    // The cell before is first sampled at z = 410, or 41 s, so its tile has been there since 26 s.
    EXPECT_TRUE(tileAt(450));
    RunPlanTo(g, 31.0f + kHair);
    EXPECT_TRUE(tileAt(500));
    RunPlanTo(g, 1000.0f);
    EXPECT_TRUE(tileAt(0)) << "tiles sink and go by themselves, once passed";
}

TEST_F(GroundAndPalms, NoTrackTimeNoTilesAndATileLengthOfZeroIsRefused) {
    auto& empty = Make<ColorfulContentCreator>(Beats({}));
    // Must come before the planning, which is where the track length is turned into tiles.
    empty.SetTrackLengthInSec(0);
    empty.PreGenerateContent();
    RunPlanTo(empty, 1000.0f);
    EXPECT_TRUE(Live<Ground>().empty());

    auto& bad = Make<ColorfulContentCreator>(Beats({}), [](ColorfulContentCreator& g) { g.groundLength = 0; });
    // The refusal comes from the planning and not from setting the value, so Make has to succeed
    // first.
    EXPECT_THROW(bad.PreGenerateContent(), std::invalid_argument);
}

// ---- palms ----------------------------------------------------------------------------------------

struct PalmCase {
    const char* name;
    float shareOfAverage;
    bool palm;
};

class PalmBeats : public GroundAndPalms, public ::testing::WithParamInterface<PalmCase> {};

// The map's last half is loud (1.0 at every value), so the average is about a half; the tested beat
// at 20 s is a share of it.
std::vector<float> HalfLoud(float beatAt20) {
    // Indices 500..1000 are loud, 501 values out of 1001. Index 200 is 20 s on the 0.1 s grid and
    // is written last, so it stands alone in the quiet half.
    std::vector<float> map(kCount, 0.0f);
    for (int i = kCount / 2; i < kCount; ++i) map[std::size_t(i)] = 1.0f;
    map[200] = beatAt20;
    return map;
}

TEST_P(PalmBeats, APalmOnEveryBeatAboveSevenTenthsOfTheAverage) {
    const PalmCase& c = GetParam();
    std::vector<float> map = HalfLoud(0);
    // Without the tested beat the mean is 501 / 1001. Scaling by 1001 / 1000 gives 0.501, which is
    // exact for a beat equal to the average and off by less than a thousandth for the other
    // shares, far less than the distance from 0.65 or 0.75 to the limit of 0.7.
    const float average = RetroContentCreator::Average(map) * float(kCount) / float(kCount - 1); // with the beat itself
    auto& g = Make<RetroContentCreator>(HalfLoud(c.shareOfAverage * average));
    g.PreGenerateContent();
    // Stopping here keeps the loud half, which starts at 50 s, out of the count, so any palm found
    // belongs to the tested beat.
    RunPlanTo(g, 20.0f);
    EXPECT_EQ(Palms().size(), c.palm ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Shares, PalmBeats,
                         ::testing::Values(PalmCase{"TwiceTheAverage", 2.0f, true}, PalmCase{"JustAboveSevenTenths", 0.75f, true},
                                           PalmCase{"JustBelowSevenTenths", 0.65f, false}, PalmCase{"Quiet", 0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundAndPalms, PalmsStandBesideTheRoadOnEitherSideUprightAlongTheTrack) {
    // Side, kind and yaw are drawn at random; the fixed seed makes the draw repeatable.
    Engine::Random::InitState(5);
    std::vector<std::pair<float, float>> beats;
    for (int k = 0; k < 40; ++k) beats.push_back({10.0f + float(k), 1.0f});
    std::vector<float> map(kCount, 0.0f);
    // The same mapping as in Beats, which takes an initializer list and so cannot be fed pairs
    // built in a loop.
    for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
    auto& g = Make<RetroContentCreator>(map);
    g.PreGenerateContent();
    RunPlanTo(g, 45.0f);
    const auto palms = Palms();
    // Guards the two set checks at the end: with only a few palms, one side or one kind could be
    // missing by chance.
    ASSERT_GE(palms.size(), 30u);
    std::set<double> sides;
    std::set<std::string> kinds;
    for (LevelContentObj* palm : palms) {
        const auto p = palm->CoordsGoComponent()->PosInCoords();
        EXPECT_EQ(std::abs(p.x), 30.0) << "palmSlideOffset across the track";
        sides.insert(p.x);
        kinds.insert(palm->gameObject().name());
        const glm::quat r = palm->CoordsGoComponent()->RotationInCoords();
        EXPECT_NEAR(glm::dot(r * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-4f) << "upright";
        // Rounding can push the dot product slightly past 1, where acos returns NaN, hence the
        // clamp.
        const float yaw = glm::degrees(std::acos(std::clamp(glm::dot(r * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)), -1.0f, 1.0f)));
        EXPECT_LE(yaw, 1.0f + 1e-3f) << "along the track, give or take a degree";
    }
    EXPECT_EQ(sides.size(), 2u);
    EXPECT_EQ(kinds.size(), 2u);
}

// ---- lead and tail times --------------------------------------------------------------------------

struct TimingCase {
    const char* name;
    // A palm may be drawn from either prefab, so both names count as one kind here.
    std::vector<const char*> kinds;
    float lead, tail;
};

class SceneryTimes : public GroundAndPalms, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SceneryTimes, ComesLeadSecondsBeforeItsBeatAndGoesTailSecondsAfter) {
    const TimingCase& c = GetParam();
    // One loud beat at 40 s; ranges every 50 s, so the first one stands for the beat at 50.1 s.
    const bool range = c.kinds.front() == std::string(kRange);
    // With a step of 50 s the first grid time beyond it is 50.1 s, and the next range would need a
    // time past 100 s, so just one range exists. The loud beat at 40 s does not disturb that case,
    // because Named looks only at the tested kind.
    const float beat = range ? 50.1f : 40.0f;
    auto& g = Make<Retro_2ContentCreator>(Beats({{40.0f, 1.0f}}), [](Retro_2ContentCreator& g) { g.mountainsDelta_sec = 50; });
    g.PreGenerateContent();
    // The margin of 0.05 s is half a grid step. For the palm the four checks fall at 34.95, 35.05,
    // 49.95 and 50.05 s; for the range at 40.05, 40.15, 70.05 and 70.15 s.
    RunPlanTo(g, beat - c.lead - 0.05f);
    EXPECT_TRUE(Named(c.kinds).empty());
    RunPlanTo(g, beat - c.lead + 0.05f);
    EXPECT_EQ(Named(c.kinds).size(), 1u);
    RunPlanTo(g, beat + c.tail - 0.05f);
    // A frame is run here too, so that finding the object proves its removal has not been
    // triggered, and not merely that it is still pending.
    Frames(1);
    EXPECT_EQ(Named(c.kinds).size(), 1u);
    RunPlanTo(g, beat + c.tail + 0.05f);
    // Destruction completes at the end of a frame; without this the object would still be in the
    // register.
    Frames(1);
    EXPECT_TRUE(Named(c.kinds).empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SceneryTimes,
                         ::testing::Values(TimingCase{"Palm", {kPalm0, kPalm1}, 5, 10}, TimingCase{"Mountains", {kRange}, 10, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Retro_2's ranges ----------------------------------------------------------------------------

struct RangeCase {
    const char* name;
    float delta;
};

class MountainSteps : public GroundAndPalms, public ::testing::WithParamInterface<RangeCase> {};

// The step is counted from the previous range and not from multiples of the step, so a step of 10
// s gives ranges near 10.1, 20.2, 30.3 s and so on, drifting by up to one grid step each time.
TEST_P(MountainSteps, ARangeAtTheFirstIndexMoreThanTheStepAfterThePreviousOne) {
    const float delta = GetParam().delta;
    Engine::Random::InitState(11);
    auto& g = Make<Retro_2ContentCreator>(Beats({}), [&](Retro_2ContentCreator& g) {
        g.mountainsDelta_sec = delta;
        g.mountainsSlideOffset = 300;
    });
    g.PreGenerateContent();
    // No frame is run after this. Ranges whose time to go has passed are therefore still
    // registered, and the whole sequence can be read at once; a Frames call here would lose the
    // early ones.
    RunPlanTo(g, kLength);
    // The straight track runs z = 0..999 over the track's length.
    std::vector<double> beats;
    std::set<double> sides;
    for (LevelContentObj* range : Named({kRange})) {
        const auto p = range->CoordsGoComponent()->PosInCoords();
        EXPECT_EQ(p.y, 0.0) << "on the ground";
        EXPECT_EQ(std::abs(p.x), 300.0);
        sides.insert(p.x);
        const glm::quat r = range->CoordsGoComponent()->RotationInCoords();
        // A roll about z leaves the forward vector alone, while any yaw or pitch would tilt it and
        // lower the dot product.
        EXPECT_NEAR(glm::dot(r * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)), 1.0f, 1e-5f) << "only rolled about the track";
        // Turns the position back into the time of its beat: z = 999 is 100 s, so a range at z =
        // 100.899 stands for 10.1 s.
        beats.push_back(p.z / 999.0 * kLength);
    }
    // The gaps below only mean something in time order.
    std::sort(beats.begin(), beats.end());
    ASSERT_GE(beats.size(), 2u);
    EXPECT_GT(beats.front(), delta);
    EXPECT_LE(beats.front(), delta + 0.1 + 1e-3);
    for (std::size_t i = 1; i < beats.size(); ++i) {
        EXPECT_GT(beats[i] - beats[i - 1], delta);
        EXPECT_LE(beats[i] - beats[i - 1], delta + 0.1 + 1e-3) << "the next grid index past the step";
    }
    EXPECT_LT(beats.back(), kLength - 2.0) << "inside the beat walk's window";
    // A step of 30 s leaves room for three ranges, which may well all fall on one side, so the
    // check waits for enough draws.
    if (beats.size() >= 8) { EXPECT_EQ(sides.size(), 2u); }
}

INSTANTIATE_TEST_SUITE_P(Steps, MountainSteps,
                         ::testing::Values(RangeCase{"Dense", 2.5f}, RangeCase{"Sparse", 10.0f}, RangeCase{"Rare", 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the far backgrounds and the quality ------------------------------------------------------------

struct QualityCase {
    const char* name;
    const char* quality;
    int index;
    bool background;
};

class FarBackgrounds : public GroundAndPalms, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(FarBackgrounds, TheCityAndTheRangesStandAtTheTracksEndAtEveryQualityButTheMinimal) {
    const QualityCase& c = GetParam();
    // Has to precede both plannings, since the backgrounds are made or skipped during
    // PreGenerateContent.
    QualityManager::SetQuality(c.quality, c.index);
    // Made during the planning itself, before any plan runs.
    auto standsAtTheEnd = [&](const char* kind) {
        SCOPED_TRACE(kind);
        const auto found = Named({kind});
        // The assertion leaves only this lambda, so the other background is still checked. It also
        // protects the read of the first element below.
        ASSERT_EQ(found.size(), c.background ? 1u : 0u);
        if (c.background) { EXPECT_EQ(found[0]->CoordsGoComponent()->PosInCoords().z, 999.0) << "the last coarse point"; }
    };
    Make<RetroContentCreator>(Beats({}), [](RetroContentCreator& g) {
        g.cityBuildings_prefab = {{kBuilding}};
        g.cityBuildingsCount = 3;
        g.cityRadius = 100;
    }).PreGenerateContent();
    standsAtTheEnd(kCity);
    // The world is not reset, so the Retro city is still there; looking up by name keeps the two
    // apart.
    Make<Retro_2ContentCreator>(Beats({})).PreGenerateContent();
    standsAtTheEnd(kBackground);
}

INSTANTIATE_TEST_SUITE_P(Qualities, FarBackgrounds,
                         ::testing::Values(QualityCase{"High", PrefsConstants::prefs_quality_high, 0, true},
                                           QualityCase{"Medium", PrefsConstants::prefs_quality_medium, 1, true},
                                           QualityCase{"Low", PrefsConstants::prefs_quality_low, 2, true},
                                           QualityCase{"Minimal", PrefsConstants::prefs_quality_minimal, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundAndPalms, CityBuildingsFillAFlatEllipseAndTakeTheirHeightFromTheCurve) {
    Engine::Random::InitState(3);
    constexpr float kRadius = 1000;
    // An offset with three different parts, so that a swapped or dropped axis shows in the
    // position checks.
    const glm::vec3 offset{5, -20, 300};
    auto& g = Make<RetroContentCreator>(Beats({}), [&](RetroContentCreator& g) {
        g.cityBuildings_prefab = {{kBuilding}, {kBuilding}};
        g.cityBuildingsCount = 399.2f; // rounded up: 400 buildings
        g.cityRadius = kRadius;
        g.cityOffset = offset;
        // Tall in the middle, flat at the rim.
        g.cityHeiDistribution = Engine::AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 0.0f);
    });
    g.PreGenerateContent();
    const auto city = Named({kCity});
    ASSERT_EQ(city.size(), 1u);
    EXPECT_EQ(city[0]->transform().childCount(), 0u) << "the buildings come with the first plan run";
    // Time zero is enough: the buildings are due from the very start of the plan.
    RunPlanTo(g, 0.0f);
    const auto& buildings = city[0]->transform().children();
    ASSERT_EQ(buildings.size(), 400u);
    int unscaled = 0;
    for (const Engine::Transform* b : buildings) {
        const glm::vec3 v = b->localPosition() - offset;
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
        // The half-axes are 1000 across and 500 along the track. A building at x = 600, z = 400
        // gives hypot(0.6, 0.8) = 1, right on the rim.
        EXPECT_LE(std::hypot(v.x / kRadius, v.z / (kRadius * 0.5f)), 1.0f + 1e-4f) << "inside the ellipse";
        EXPECT_NEAR(b->localScale().x, 1.0f, 1e-6f);
        EXPECT_NEAR(b->localScale().z, 1.0f, 1e-6f);
        // The curve is read at the plain distance over the radius, not at the share of the
        // ellipse. At x = 600 it gives 3 * 0.4 = 1.2, and on the rim along z, at distance 500,
        // still 1.5.
        const float curve = 3.0f * (1.0f - glm::length(v) / kRadius);
        const float height = b->localScale().y;
        // An exact 1 marks a building that was left unscaled. It is counted and skipped, since the
        // curve says nothing about its height.
        if (height == 1.0f) {
            ++unscaled;
            continue;
        }
        // Each scaled building takes a random 70 to 100 percent of the curve: where the curve
        // gives 1.2, from 0.84 to 1.2.
        EXPECT_GE(height, 0.7f * curve - 1e-4f);
        EXPECT_LE(height, curve + 1e-4f);
        const glm::vec3 up = b->localRotation() * glm::vec3(0, 1, 0);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "turned about the vertical only";
    }
    // One in fifty of 400 is 8, so a limit of 30 leaves ample room for chance.
    EXPECT_LT(unscaled, 30) << "about one building in fifty keeps its own height";
}

TEST_F(GroundAndPalms, ColorfulPlansTheBeatWalkTilesAndTheWallButNoPalms) {
    auto& g = Make<ColorfulContentCreator>(BeatsAt({10, 20, 30}, kLength, kCount));
    g.PreGenerateContent();
    RunPlanTo(g, kLength);
    // The beats are ten seconds apart and well away from both ends of the track, so each one earns
    // a crystal.
    EXPECT_EQ(g.MaxCrystalsCount(), 3);
    EXPECT_FALSE(Live<Ground>().empty());
    EXPECT_EQ(Named({kWall}).size(), 1u);
}

} // namespace
