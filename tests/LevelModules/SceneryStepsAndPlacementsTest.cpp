// What the Seeker, Station and New_Kyoto content creators decide beyond their loud-beat scenery (the
// shared table of ThemedSceneryTest): scenery at fixed steps, where each piece stands, the rooms laid
// along the track and New_Kyoto's denser beat walk. Shared rules run as tables over the themes.
#include "LevelModules/New_KyotoContentCreator.h"
#include "LevelModules/SeekerContentCreator.h"
#include "LevelModules/StationContentCreator.h"

#include "Constants/CommonConstants.h"
#include "ContentFixture.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "LevelModules/LevelContents/Room.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::LevelContentGeneratorBase;
using Korvane::LevelModules::New_KyotoContentCreator;
using Korvane::LevelModules::SeekerContentCreator;
using Korvane::LevelModules::StationContentCreator;
using Korvane::LevelModules::LevelContents::Crystal;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using Korvane::LevelModules::LevelContents::Room;
using MathUtils::Vector3d;

namespace {

// With kCount entries one step of the beat map is 100 / 1000 = 0.1 s, so second 30 is entry 300.
constexpr float kLength = 100;
constexpr int kCount = 1001; // a 0.1 s grid
// Seconds kept on either side of a deadline, so that the checks just before and just after it do
// not hang on rounding.
constexpr float kHair = 1e-3f;

constexpr const char* kArk = "T_Ark";
constexpr const char* kCell = "T_Cell";
constexpr const char* kHexCell = "T_HexCell";
constexpr const char* kMon = "T_Mon";
constexpr const char* kDecoration0 = "T_Decoration0";
constexpr const char* kDecoration1 = "T_Decoration1";
constexpr const char* kRoom100 = "T_Room100";
constexpr const char* kRoom200 = "T_Room200";
constexpr const char* kBuilding0 = "T_Building0";
constexpr const char* kBuilding1 = "T_Building1";
// Written into the decoration templates as their radius, and used again as the least distance from
// the track that the placement test accepts.
constexpr float kDecorationRadius = 30;

// The straight track, banked: its normal turned about the travel by `bank` radians.
class BankedSpline : public StraightSpline {
public:
    // The normal has length 1 for every bank. Bank 0 gives straight up, and a positive bank leans
    // it towards +x.
    explicit BankedSpline(double bank, int points = 1000)
        : StraightSpline(points), normal_(std::sin(bank), std::cos(bank), 0) {}
    Vector3d GetNormal(double, double) const override { return normal_; }
    // The normal turned by a right angle, so this vector points across the road and not along it.
    // At bank 0 it is (1, 0, 0), the vector that the hex cell tests add or subtract.
    Vector3d GetTangent(double, double) const override { return {normal_.y, -normal_.x, 0}; }

private:
    Vector3d normal_;
};

void PlainScenery(Engine::GameObject& root) {
    root.AddComponent<LevelContentObj>().coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
}

// Has to run before a plan instantiates one of these names, so SetUp calls it ahead of any
// creator.
void RegisterSceneryTemplates() {
    for (const char* name : {kArk, kCell, kMon, kBuilding0, kBuilding1}) Engine::Templates::Register(name, PlainScenery);
    Engine::Templates::Register(kHexCell, [](Engine::GameObject& root) {
        PlainScenery(root);
        // The box is what a hex cell's clearance check can meet. The other scenery templates here
        // have no collider, so hex cells are hidden by each other or by a block that a test puts
        // in the way.
        auto& box = root.AddComponent<Engine::BoxCollider>();
        box.size = {6, 0.5f, 6};
        box.isTrigger = true;
    });
    for (const char* name : {kDecoration0, kDecoration1})
        Engine::Templates::Register(name, [](Engine::GameObject& root) {
            PlainScenery(root);
            root.GetComponent<LevelContentObj>()->radius = kDecorationRadius;
        });
    for (auto [name, length] : {std::pair{kRoom100, 100.0f}, std::pair{kRoom200, 200.0f}})
        Engine::Templates::Register(name, [length](Engine::GameObject& root) {
            auto& room = root.AddComponent<Room>();
            room.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
            room.size = {80, 60, length};
        });
}

class ThemedScenery : public ContentWorld {
public:
    using ContentWorld::RunPlanTo;
    void SetUp() override {
        ContentWorld::SetUp();
        RegisterSceneryTemplates();
        // A fixed seed makes the random draws, and with them the counts and quadrants checked
        // below, the same on every run.
        Engine::Random::InitState(11);
    }

    // Every scenery step far apart unless a test sets its own.
    SeekerContentCreator& Seeker(std::vector<float> beats, double bank = 0) {
        UseSpline(bank);
        return MakeGeneratorOn<SeekerContentCreator>(mode, std::move(beats), kLength, [](SeekerContentCreator& g) {
            g.ark0_prefab = {kArk};
            g.cell_prefab = {kCell};
            g.hexCell_prefab = {kHexCell};
            g.mon_prefab = {kMon};
            // 1000 s is longer than the 100 s track, so none of these kinds appears until a test
            // lowers its step.
            g.cellStep = g.hexCellStep = g.monStep = 1000;
            g.hexCellNormOffset_min = 40;
            g.hexCellNormOffset_max = 60;
            g.monNormOffset_min = 100;
            g.monNormOffset_max = 200;
            g.monForwOffset_min = 300;
            g.monForwOffset_max = 500;
        });
    }

    // The number of points can be chosen here because rooms are laid by depth, and a longer track
    // holds more of them.
    StationContentCreator& Station(std::vector<float> beats, double bank = 0, int points = 1000) {
        UseSpline(bank, points);
        return MakeGeneratorOn<StationContentCreator>(mode, std::move(beats), kLength, [](StationContentCreator& g) {
            g.decorations = {{kDecoration0}, {kDecoration1}};
            g.decorationMaxRadius = 90;
        });
    }

    New_KyotoContentCreator& Kyoto(std::vector<float> beats, double bank = 0) {
        UseSpline(bank);
        return MakeGeneratorOn<New_KyotoContentCreator>(mode, std::move(beats), kLength, [](New_KyotoContentCreator& g) {
            g.ark0_prefab = {kArk};
            g.building0_prefab = {kBuilding0};
            g.building1_prefab = {kBuilding1};
            // Beyond the end of the track as well, so buildings stay away from tests that do not
            // ask for them.
            g.buildingStep = 1000;
            g.buildingOffset_Xmin = 60;
            g.buildingOffset_Xmax = 120;
        });
    }

    void UseSpline(double bank, int points = 1000) {
        // Each builder calls this before it makes its creator. The tests read the expected
        // positions from the same spline member, so creator and check share one track.
        spline = &Engine::GameObject::Create("Spline").AddComponent<BankedSpline>(bank, points);
    }

    // A beat map with the given values at the given seconds.
    static std::vector<float> Beats(std::initializer_list<std::pair<float, float>> beats, int count = kCount) {
        std::vector<float> map(std::size_t(count), 0.0f);
        // Seconds are rounded to the nearest entry: 30 s of 100 on 1001 entries is 0.3 * 1000 =
        // 300. A time must lie within 0 and kLength to hit the map, and of two beats that round to
        // the same entry the later one in the list stays.
        for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(count - 1)))] = value;
        return map;
    }

    // Sees what the manager lists at this moment, so an object not yet made, or already let go, is
    // missing from the result.
    std::vector<LevelContentObj*> Named(const std::vector<const char*>& names) const {
        std::vector<LevelContentObj*> out;
        for (auto* obj : manager->ContentObjects())
            for (const char* name : names)
                if (obj->gameObject().name() == name) out.push_back(obj);
        return out;
    }

    // Runs the whole plan in small steps and collects the track depth of every object of the names
    // the moment it appears (the straight track's depth gives its beat back).
    std::set<long> DepthsOfAll(LevelContentGeneratorBase& g, const std::vector<const char*>& names) {
        std::set<long> depths;
        // Starts 40 s early and ends 80 s late, which leaves room for the longest lead (30 s) and
        // the longest tail (60 s) among the stepped scenery.
        for (float t = -40; t < kLength + 80; t += 0.5f) {
            RunPlanTo(g, t);
            for (auto* obj : Named(names)) {
                const double z = obj->CoordsGoComponent()->PosInCoords().z;
                // Points lie one unit of depth apart, so depth over the last index is the fraction
                // of the track. On 1000 points a depth of 299.7 gives 299.7 / 999 = 0.3, which is
                // 30 s and is stored as 300 tenths. An object seen again on a later step gives the
                // same number, and the set keeps it once.
                depths.insert(std::lround(z / double(spline->Points().size() - 1) * kLength * 10));
            }
            Frames(1);
        }
        return depths;
    }

    std::string mode = CommonConstants::levelArgs_mode_standard;
};

using Make = LevelContentGeneratorBase& (*)(ThemedScenery&, std::vector<float>, double bank);
// Free functions of one shape let a table row hold its theme as a pointer. The default bank does
// not survive the pointer, so calls through Make pass it in full.
LevelContentGeneratorBase& MakeSeeker(ThemedScenery& f, std::vector<float> b, double bank = 0) { return f.Seeker(std::move(b), bank); }
LevelContentGeneratorBase& MakeKyoto(ThemedScenery& f, std::vector<float> b, double bank = 0) { return f.Kyoto(std::move(b), bank); }

// ---- lead and tail times of the scenery on fixed steps (beat scenery: ThemedSceneryTest) ---------

struct TimingCase {
    const char* name;
    Make make;
    std::vector<const char*> templates;
    // All in seconds: the object should be there from beat - lead until beat + tail.
    float beat, lead, tail;
    void (*steps)(LevelContentGeneratorBase&); // sets the fixed step that puts the object on `beat`
};

// A step just under the beat puts the first object of the kind on the first grid point past it.
void CellAt30(LevelContentGeneratorBase& g) { static_cast<SeekerContentCreator&>(g).cellStep = 29.95f; }
// The cast holds because the table pairs each of these setters with the maker of the same creator.
void HexCellAt30(LevelContentGeneratorBase& g) { static_cast<SeekerContentCreator&>(g).hexCellStep = 29.95f; }
void MonAt50(LevelContentGeneratorBase& g) { static_cast<SeekerContentCreator&>(g).monStep = 49.95f; }
void BuildingAt50(LevelContentGeneratorBase& g) {
    auto& kyoto = static_cast<New_KyotoContentCreator&>(g);
    kyoto.buildingStep = 49.95f;
    kyoto.buildingOffset_Tmax = 0; // the building's own time is then exactly 30 s
}

class StepSceneryTimes : public ThemedScenery, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(StepSceneryTimes, ComesLeadSecondsBeforeItsBeatAndGoesTailSecondsAfter) {
    const TimingCase& c = GetParam();
    auto& g = c.make(*this, Beats({{30.0f, 1.0f}}), 0);
    c.steps(g);
    // This call lays out the plan that RunPlanTo then plays, so the step has to be set before it.
    g.PreGenerateContent();
    auto count = [&] {
        std::size_t n = 0;
        // Sums over the templates of the case, because a building may come from either of its two.
        for (const char* name : c.templates) n += Named({name}).size();
        return n;
    };
    // For the Seeker cell, beat 30 with lead 4 and tail 1, the four checks fall at 25.999, 26.001,
    // 30.999 and 31.001 s.
    RunPlanTo(g, c.beat - c.lead - kHair);
    EXPECT_EQ(count(), 0u);
    RunPlanTo(g, c.beat - c.lead + kHair);
    EXPECT_EQ(count(), 1u);
    RunPlanTo(g, c.beat + c.tail - kHair);
    // A removal shows only after a frame has run. One is run before the deadline too, so that both
    // counts are taken in the same way.
    Frames(1);
    EXPECT_EQ(count(), 1u);
    RunPlanTo(g, c.beat + c.tail + kHair);
    Frames(1);
    EXPECT_EQ(count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, StepSceneryTimes,
    ::testing::Values(TimingCase{"SeekerCell", MakeSeeker, {kCell}, 30, 4, 1, CellAt30},
                      TimingCase{"SeekerHexCell", MakeSeeker, {kHexCell}, 30, 4, 1, HexCellAt30},
                      TimingCase{"SeekerMonolith", MakeSeeker, {kMon}, 50, 30, 7.5f, MonAt50},
                      TimingCase{"New_KyotoBuilding", MakeKyoto, {kBuilding0, kBuilding1}, 50, 30, 60, BuildingAt50}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- fixed steps ---------------------------------------------------------------------------------

struct StepCase {
    const char* name;
    Make make;
    std::vector<const char*> templates;
    // Takes the step as an argument, so one row can be run with several steps; the setters of
    // TimingCase have theirs built in.
    void (*setStep)(LevelContentGeneratorBase&, float);
};

// The second half of the parameter pairs a step in seconds with the beats it should give, in
// tenths of a second.
class FixedSteps : public ThemedScenery,
                   public ::testing::WithParamInterface<std::tuple<StepCase, std::pair<float, std::set<long>>>> {};

TEST_P(FixedSteps, OneObjectAtTheFirstIndexMoreThanTheStepAfterThePreviousOne) {
    const auto& [c, step] = GetParam();
    auto& g = c.make(*this, Beats({}), 0);
    c.setStep(g, step.first);
    // The cast gives null for the Seeker rows. For buildings the extra time must not show in their
    // depth, so the same expected beats hold for them.
    if (auto* kyoto = dynamic_cast<New_KyotoContentCreator*>(&g)) kyoto->buildingOffset_Tmax = 5;
    g.PreGenerateContent();
    EXPECT_EQ(DepthsOfAll(g, c.templates), step.second) << "beats in tenths of a second";
}

const StepCase kStepCases[] = {
    {"SeekerCell", MakeSeeker, {kCell}, [](LevelContentGeneratorBase& g, float s) { static_cast<SeekerContentCreator&>(g).cellStep = s; }},
    {"SeekerHexCell", MakeSeeker, {kHexCell},
     [](LevelContentGeneratorBase& g, float s) { static_cast<SeekerContentCreator&>(g).hexCellStep = s; }},
    {"SeekerMonolith", MakeSeeker, {kMon}, [](LevelContentGeneratorBase& g, float s) {
         auto& seeker = static_cast<SeekerContentCreator&>(g);
         seeker.monStep = s;
         seeker.monForwOffset_min = seeker.monForwOffset_max = 0; // its depth is then its beat's
     }},
    {"New_KyotoBuilding", MakeKyoto, {kBuilding0, kBuilding1},
     [](LevelContentGeneratorBase& g, float s) { static_cast<New_KyotoContentCreator&>(g).buildingStep = s; }},
};

INSTANTIATE_TEST_SUITE_P(
    Themes, FixedSteps,
    ::testing::Combine(::testing::ValuesIn(kStepCases),
                       ::testing::Values(std::pair{9.95f, std::set<long>{100, 200, 300, 400, 500, 600, 700, 800, 900}},
                                         std::pair{24.95f, std::set<long>{250, 500, 750}},
                                         std::pair{0.95f, [] {
                                                       std::set<long> all; // the window's first point is past 2 s
                                                       // The first grid point more than 0.95 s on is a full
                                                       // second later, so the beats run 2.1 s, 3.1 s and so
                                                       // on to 97.1 s, 96 in all.
                                                       for (long d = 21; d < 980; d += 10) all.insert(d);
                                                       return all;
                                                   }()})),
    [](const auto& info) {
        // The step goes into the name in hundredths of a second, because a test name may not hold
        // a decimal point.
        return std::string(std::get<0>(info.param).name) + "_Step" +
               std::to_string(int(std::get<1>(info.param).first * 100));
    });

// ---- placements ----------------------------------------------------------------------------------

void ExpectNear(const Vector3d& a, const Vector3d& b, double eps = 1e-3) {
    // Compared axis by axis, so that a failure shows which direction is off.
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class ArkPlacement : public ThemedScenery, public ::testing::WithParamInterface<std::pair<const char*, Make>> {};

TEST_P(ArkPlacement, StandsOnTheCentreLineFacingAlongTheTrackWithItsNormalUp) {
    // In radians. Up should then be about (0.479, 0.878, 0), far enough from upright to tell a
    // banked ark from an unturned one.
    const double bank = 0.5;
    auto& g = GetParam().second(*this, Beats({{30, 1}}), bank);
    g.PreGenerateContent();
    // Five seconds before its beat the ark already stands. The beat at 30 s of 100 is fraction 0.3
    // of the track, where it is looked for below.
    RunPlanTo(g, 25);
    auto arks = Named({kArk});
    ASSERT_EQ(arks.size(), 1u);
    ExpectNear(arks[0]->CoordsGoComponent()->PosInCoords(), spline->GetPoint(0.3));
    const glm::quat r = arks[0]->transform().rotation();
    const glm::vec3 forward = r * glm::vec3(0, 0, 1), up = r * glm::vec3(0, 1, 0);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    EXPECT_NEAR(up.x, float(std::sin(bank)), 1e-5f) << "banked with the track";
    EXPECT_NEAR(up.y, float(std::cos(bank)), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Themes, ArkPlacement,
                         ::testing::Values(std::pair<const char*, Make>{"Seeker", MakeSeeker},
                                           std::pair<const char*, Make>{"New_Kyoto", MakeKyoto}),
                         [](const auto& info) { return std::string(info.param.first); });

// Runs the plan to each beat of a dense grid and hands every object of the names to `check` once,
// right after it is made.
template <class Check>
void EachNew(ThemedScenery& f, LevelContentGeneratorBase& g, const std::vector<const char*>& name, Check check) {
    std::set<LevelContentObj*> seen;
    // The step must stay well below the life of the shortest-lived scenery, 5 s for the cells, or
    // an object could come and go between two looks.
    for (float t = -40; t < kLength; t += 0.25f) {
        f.RunPlanTo(g, t);
        for (auto* obj : f.Named(name))
            if (seen.insert(obj).second) check(*obj);
        Engine::World::Get().Frame(1.0 / 60.0);
        // The set is rebuilt from the objects still listed after the frame. A new object may get
        // the address of a destroyed one, and an old entry would keep it from being checked.
        seen.clear();
        for (auto* obj : f.Named(name)) seen.insert(obj);
    }
}

TEST_F(ThemedScenery, SeekerCellsFloatOneUnitBesideTheTrackPointUnturned) {
    auto& g = Seeker(Beats({}), 0.4);
    // One cell every 5 s, from 5 s to 95 s, makes the 19 expected at the end.
    g.cellStep = 4.95f;
    g.PreGenerateContent();
    int cells = 0;
    EachNew(*this, g, {kCell}, [&](LevelContentObj& cell) {
        ++cells;
        const Vector3d p = cell.CoordsGoComponent()->PosInCoords();
        // The last of the 1000 points has depth 999, so this turns the cell's depth back into its
        // place on the track. It works because the tangent has no depth part to shift the cell.
        const double t = p.z / 999.0;
        ExpectNear(p, spline->GetPoint(t) + spline->GetTangent(t, 1e-5));
        // glm takes w first, so this is the rotation that turns nothing.
        EXPECT_EQ(cell.transform().rotation(), glm::quat(1, 0, 0, 0));
    });
    EXPECT_EQ(cells, 19);
}

TEST_F(ThemedScenery, SeekerHexCellsRingTheRoadFacingForwardWithTheirOffsetAsUp) {
    auto& g = Seeker(Beats({}));
    // One cell every half second, which gives enough of them to expect all four quadrants.
    g.hexCellStep = 0.45f;
    g.PreGenerateContent();
    int cells = 0;
    std::set<int> quadrants;
    EachNew(*this, g, {kHexCell}, [&](LevelContentObj& cell) {
        ++cells;
        const Vector3d p = cell.CoordsGoComponent()->PosInCoords();
        const Vector3d d = p - spline->GetPoint(p.z / 999.0) - Vector3d(1, 0, 0); // less the unit tangent
        EXPECT_NEAR(d.z, 0.0, 1e-6) << "turned about the track's axis only";
        EXPECT_GE(d.Magnitude(), 40.0 - 1e-3);
        EXPECT_LE(d.Magnitude(), 60.0 + 1e-3);
        const glm::quat r = cell.transform().rotation();
        const glm::vec3 forward = r * glm::vec3(0, 0, 1), up = r * glm::vec3(0, 1, 0);
        EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
        const glm::vec3 dir = glm::normalize(static_cast<glm::vec3>(d));
        EXPECT_NEAR(glm::dot(up, dir), 1.0f, 1e-4f);
        // Numbers the quadrant 0 to 3 from the signs of x and y.
        quadrants.insert((d.x > 0) * 2 + (d.y > 0));
    });
    EXPECT_GT(cells, 150);
    EXPECT_EQ(quadrants.size(), 4u) << "all the way round";
}

TEST_F(ThemedScenery, ASeekerHexCellThatOverlapsAnotherColliderGoesOutOfSight) {
    // Offsets of zero put every hex cell on the track point plus the unit tangent; a block sits there.
    auto& g = Seeker(Beats({}));
    auto& block = Engine::GameObject::Create("Block");
    // Replaces the 40 to 60 that the builder has set, which leaves no random part in where a cell
    // stands.
    g.hexCellNormOffset_min = g.hexCellNormOffset_max = 0;
    // Cells come at 30 s and 60 s; the block stands at the first place only.
    g.hexCellStep = 29.95f;
    block.transform().SetPosition(static_cast<glm::vec3>(spline->GetPoint(0.3) + Vector3d(1, 0, 0)));
    block.AddComponent<Engine::BoxCollider>().size = {2, 2, 2};
    g.PreGenerateContent();
    // 26 s is the beat at 30 s less the lead of 4. The hidden cell is still listed, because hiding
    // moves it and does not end it.
    RunPlanTo(g, 26 + kHair);
    auto cells = Named({kHexCell});
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->CoordsGoComponent()->PosInCoords(), Vector3d(0, LevelContentObj::kOutOfSightY, 0));
    // 56 s is 60 less the lead. The first cell's time ended at 31 s, so the one cell found now is
    // the second, which has nothing in its way.
    RunPlanTo(g, 56 + kHair);
    Frames(1);
    cells = Named({kHexCell});
    ASSERT_EQ(cells.size(), 1u);
    ExpectNear(cells[0]->CoordsGoComponent()->PosInCoords(), spline->GetPoint(0.6) + Vector3d(1, 0, 0));
}

// A close tube of hex cells, some overlapping others: where every one ends up, hidden or not, is
// the same whether the physics world keeps its broadphase up to date for each clearance check (as
// it must while a body moves by the step) or leaves it to the step.
TEST_F(ThemedScenery, SeekerHexCellsEndUpAlikeWhateverThePhysicsKeepsForItsStep) {
    auto place = [&](bool withMovingBody) {
        // Both runs start from the same seed and so draw the same offsets, which leaves the moving
        // body as the only thing that differs between them.
        Engine::Random::InitState(21);
        auto& g = Seeker(Beats({}));
        // Smaller than the 0.1 s grid, so successive grid points each get a cell. Boxes 6 units
        // wide in a tube only 4 units thick then often meet.
        g.hexCellStep = 0.05f;
        g.hexCellNormOffset_min = 40;
        g.hexCellNormOffset_max = 44;
        Engine::GameObject* body = nullptr;
        if (withMovingBody) {
            body = &Engine::GameObject::Create("Drifter");
            // Far below the track, so the body takes part in the physics without touching a cell.
            body->transform().SetPosition({0, -5000, 0});
            body->AddComponent<Engine::BoxCollider>();
            body->AddComponent<Engine::Rigidbody>().useGravity = false;
        }
        g.PreGenerateContent();
        std::set<const LevelContentObj*> seen; // the live cells (a gone one's address may come back)
        std::vector<Vector3d> placed;
        // The plan moves on by exactly the time of the frame that follows it, so plan and physics
        // stay in step.
        for (float t = -5; t < 20; t += 1.0f / 60) {
            RunPlanTo(g, t);
            std::set<const LevelContentObj*> live;
            for (auto* obj : Named({kHexCell})) {
                live.insert(obj);
                // Only the first sight of a cell is noted, in order of appearance. A cell hidden
                // for overlapping has already been moved by then, so its entry is the out-of-sight
                // position.
                if (!seen.count(obj)) placed.push_back(obj->CoordsGoComponent()->PosInCoords());
            }
            seen = std::move(live);
            Frames(1);
        }
        // Everything of this run goes, also the cells the register has let go of.
        std::vector<Engine::GameObject*> made;
        for (auto& go : Engine::World::Get().objects())
            if (!go->destroyed() && (go->name() == kHexCell || go.get() == &g.gameObject() || go.get() == body))
                made.push_back(go.get());
        // Gone at once and not with a later frame, since cells left over from the first run would
        // block those of the second. They are collected first so that the world's list is not
        // walked while objects leave it.
        for (Engine::GameObject* go : made) Engine::DestroyImmediate(*go);
        return placed;
    };
    const std::vector<Vector3d> leftToTheStep = place(false);
    const std::vector<Vector3d> keptUpToDate = place(true);
    ASSERT_GT(leftToTheStep.size(), 100u);
    const Vector3d outOfSight(0, LevelContentObj::kOutOfSightY, 0);
    const auto hidden = std::count(leftToTheStep.begin(), leftToTheStep.end(), outOfSight);
    EXPECT_GT(hidden, 10) << "the tube is close enough for cells to overlap";
    // Fewer than half may be hidden, so that the comparison also covers plenty of cells that
    // stayed in place.
    EXPECT_LT(static_cast<std::size_t>(hidden), leftToTheStep.size() / 2);
    // Compares every position exactly and in order, so one cell hidden in one run and not in the
    // other fails the test.
    EXPECT_EQ(leftToTheStep, keptUpToDate);
}

TEST_F(ThemedScenery, SeekerMonolithsStandAboveAroundAndAheadOfTheirTrackPointUnturned) {
    auto& g = Seeker(Beats({}));
    g.monStep = 0.95f;
    g.PreGenerateContent();
    int mons = 0;
    std::set<int> quadrants;
    EachNew(*this, g, {kMon}, [&](LevelContentObj& mon) {
        // One a second from the window's first point on, made in beat order.
        const double beat = 2.1 + mons++;
        // A monolith stands 300 to 500 units beyond its beat, so its depth cannot tell which beat
        // it belongs to. The running count does: the third one belongs to 2.1 + 2 = 4.1 s.
        const Vector3d d = mon.CoordsGoComponent()->PosInCoords() - spline->GetPoint(beat / kLength);
        const double around = std::hypot(d.x, d.y);
        EXPECT_GE(around, 100.0 - 1e-3);
        EXPECT_LE(around, 200.0 + 1e-3);
        EXPECT_GE(d.z, 300.0 - 1e-2) << "ahead along the world's depth";
        EXPECT_LE(d.z, 500.0 + 1e-2);
        EXPECT_EQ(mon.transform().rotation(), glm::quat(1, 0, 0, 0));
        quadrants.insert((d.x > 0) * 2 + (d.y > 0));
    });
    // One a second from 2.1 s to 97.1 s.
    EXPECT_EQ(mons, 96);
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(ThemedScenery, StationDecorationsCircleTheTrackBetweenTheirRadiusAndTheLargestDistance) {
    auto beats = Beats({});
    // A loud beat every 0.3 s from 3 s on gives 314 beats, enough to expect more than 60
    // decorations of each kind.
    for (std::size_t i = 30; i <= 970; i += 3) beats[i] = 1.0f;
    auto& g = Station(beats, 0.3);
    g.PreGenerateContent();
    std::map<std::string, int> kinds;
    std::set<int> quadrants;
    EachNew(*this, g, {kDecoration0, kDecoration1}, [&](LevelContentObj& deco) {
            ++kinds[deco.gameObject().name()];
            const Vector3d p = deco.CoordsGoComponent()->PosInCoords();
            // The decoration's own depth picks the track point, so d is the offset across the
            // track and its length the distance from the centre line.
            const Vector3d d = p - spline->GetPoint(p.z / 999.0);
            EXPECT_NEAR(d.z, 0.0, 1e-6);
            EXPECT_GE(d.Magnitude(), kDecorationRadius - 1e-3) << "never inside its own clearance";
            EXPECT_LE(d.Magnitude(), 90.0 + 1e-3);
            const glm::quat r = deco.transform().rotation();
            const glm::vec3 up = r * glm::vec3(0, 1, 0);
            EXPECT_NEAR(up.x, float(std::sin(0.3)), 1e-5f) << "turned along the track";
            quadrants.insert((d.x > 0) * 2 + (d.y > 0));
        });
    EXPECT_GT(kinds[kDecoration0], 60);
    EXPECT_GT(kinds[kDecoration1], 60);
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(ThemedScenery, New_KyotoBuildingsLineBothSidesOfTheRoadUnturnedAndOfBothKinds) {
    // With a bank the tangent is tilted away from the world's x axis, so a building moved along x
    // instead would show up below.
    auto& g = Kyoto(Beats({}), 0.2);
    g.buildingStep = 0.95f;
    g.buildingOffset_Tmax = 10;
    g.PreGenerateContent();
    std::map<std::string, int> kinds;
    int left = 0, right = 0;
    EachNew(*this, g, {kBuilding0, kBuilding1}, [&](LevelContentObj& building) {
            ++kinds[building.gameObject().name()];
            const Vector3d p = building.CoordsGoComponent()->PosInCoords();
            // The tangent is the same everywhere on this track, so one taken at 0 serves for every
            // building.
            const Vector3d tangent = spline->GetTangent(0, 1e-5);
            const Vector3d d = p - spline->GetPoint(p.z / 999.0);
            // Signed, so it gives both the distance from the road and the side: negative counts as
            // left.
            const double along = Vector3d::Dot(d, tangent);
            // What remains after taking away the part along the tangent must vanish, or the
            // building is shifted in some other direction too.
            EXPECT_NEAR((d - tangent * along).Magnitude(), 0.0, 1e-3) << "shifted along the tangent only";
            EXPECT_GE(std::abs(along), 60.0 - 1e-3);
            EXPECT_LE(std::abs(along), 120.0 + 1e-3);
            (along < 0 ? left : right)++;
            EXPECT_EQ(building.transform().rotation(), glm::quat(1, 0, 0, 0));
        });
    EXPECT_GT(left, 25);
    EXPECT_GT(right, 25);
    EXPECT_GT(kinds[kBuilding0], 25);
    EXPECT_GT(kinds[kBuilding1], 25);
}

// ---- the New_Kyoto beat walk ---------------------------------------------------------------------

TEST_F(ThemedScenery, New_KyotoCrystalsFollowBeatsMoreThanAHundredAndFiftyMillisecondsApart) {
    // The usual 0.1 s grid cannot hold gaps such as 0.18 s. With 10001 entries 10.18 s becomes
    // entry 1018.
    const int count = 10001; // a 0.01 s grid
    auto& g = Kyoto(Beats({{10.0f, 1}, {10.18f, 1}, {10.28f, 1}, {10.45f, 1}, {10.9f, 1}}, count));
    g.PreGenerateContent();
    EXPECT_EQ(g.MaxCrystalsCount(), 4) << "10.28 s follows 10.18 s too closely";
    // A second before the first beat all four crystals are already on the track, so they can be
    // compared side by side.
    RunPlanTo(g, 9.0f);
    std::vector<std::pair<double, double>> crystals; // depth, lane
    for (auto* c : Live<Crystal>()) crystals.emplace_back(c->CoordsGoComponent()->PosInCoords().z, c->CoordsGoComponent()->PosInCoords().x);
    // Pairs sort by depth first, which puts the crystals in the order of their beats.
    std::sort(crystals.begin(), crystals.end());
    ASSERT_EQ(crystals.size(), 4u);
    EXPECT_EQ(crystals[1].second, crystals[0].second) << "no lane change after 0.18 s";
    // The gap counts from the beat before, even one that got no crystal: 10.45 s is 0.17 s after
    // the dropped 10.28 s, though 0.27 s after the last crystal.
    EXPECT_EQ(crystals[2].second, crystals[1].second) << "nor after 0.17 s";
}

TEST_F(ThemedScenery, New_KyotoDrawsANewLaneAfterGapsOverTwoHundredMilliseconds) {
    auto beats = Beats({});
    for (std::size_t i = 30; i <= 970; i += 5) beats[i] = 1.0f; // every 0.5 s
    auto& g = Kyoto(beats);
    g.PreGenerateContent();
    std::set<double> lanes;
    for (float t = 0; t < kLength; t += 1.0f) {
        RunPlanTo(g, t);
        // Crystals come and go during the run, so the lanes are gathered over all of it. On a
        // straight track without bank x alone names the lane.
        for (auto* c : Live<Crystal>()) lanes.insert(c->CoordsGoComponent()->PosInCoords().x);
    }
    EXPECT_EQ(lanes.size(), 3u);
}

// ---- Station rooms -------------------------------------------------------------------------------

TEST_F(ThemedScenery, StationRoomsFollowEachOtherAlongTheDepthWithoutTheLastFour) {
    auto& g = Station(Beats({}));
    g.rooms_prefabs = {{kRoom100}};
    g.roomOffset = 20;
    g.PreGenerateContent();
    // A room at the first point deeper than the rooms so far plus its length and the gap: points
    // 121, 241, ... 961 on the 1000-point track; the last four are dropped.
    std::set<long> depths;
    for (float t = -40; t < kLength; t += 1.0f) {
        // A room stays for 60 s, 20 before its beat and 40 after, so looking once a second misses
        // none.
        RunPlanTo(g, t);
        for (auto* room : Live<Room>()) depths.insert(std::lround(room->CoordsGoComponent()->PosInCoords().z));
    }
    EXPECT_EQ(depths, (std::set<long>{121, 241, 361, 481}));
}

TEST_F(ThemedScenery, StationRoomsOfMixedLengthsLeaveTheGapBetweenThem) {
    // The long track leaves enough rooms to compare after the last four are dropped, whichever
    // lengths are drawn.
    auto& g = Station(Beats({}), 0, 4000);
    g.rooms_prefabs = {{kRoom100}, {kRoom200}};
    g.roomOffset = 10;
    g.PreGenerateContent();
    std::map<long, double> rooms; // depth -> length
    for (float t = -40; t < kLength; t += 1.0f) {
        RunPlanTo(g, t);
        for (auto* room : Live<Room>()) rooms[std::lround(room->CoordsGoComponent()->PosInCoords().z)] = room->size.z;
    }
    ASSERT_GE(rooms.size(), 2u);
    double end = 0; // where the previous room's length and gap end
    for (auto [depth, length] : rooms) {
        EXPECT_GT(double(depth), end + length + 10 - 1) << "room at " << depth;
        EXPECT_LE(double(depth), end + length + 10 + 1) << "the first point past it";
        // Adds up lengths and gaps and not the depths found, so the step to the next point does
        // not build up. A room of 100 should stand at 111, and a room of 200 after it at 110 + 210
        // + 1 = 321.
        end += length + 10;
    }
}

TEST_F(ThemedScenery, StationRoomsStandUprightRolledAboutTheirLengthAndComeTwentySecondsAheadForForty) {
    auto& g = Station(Beats({}));
    g.rooms_prefabs = {{kRoom100}};
    g.roomOffset = 20;
    g.PreGenerateContent();
    // Point 481 of 999 is about 48.15 s. The rooms at 121, 241 and 361 come before it and, 40 s
    // after their own beats, also leave before it, so at the end the fourth is the only one left.
    const float beat = 481.0f / 999.0f * kLength; // the fourth room
    RunPlanTo(g, beat - 20 - kHair);
    Frames(1);
    EXPECT_EQ(Live<Room>().size(), 3u);
    RunPlanTo(g, beat - 20 + kHair);
    auto rooms = Live<Room>();
    ASSERT_EQ(rooms.size(), 4u);
    const glm::quat r = rooms.back()->transform().rotation();
    // A roll about the length leaves this axis where it is, so the check holds for whatever roll
    // the room has.
    EXPECT_NEAR((r * glm::vec3(0, 0, 1)).z, 1.0f, 1e-5f) << "its length along the depth";
    RunPlanTo(g, beat + 40 - kHair);
    Frames(1);
    EXPECT_EQ(Live<Room>().size(), 1u);
    RunPlanTo(g, beat + 40 + kHair);
    Frames(1);
    EXPECT_TRUE(Live<Room>().empty());
}

TEST_F(ThemedScenery, AStationTrackWithRoomForFourRoomsOrFewerPlansNone) {
    // The last point of 600 has depth 599, so a fifth room, due at 601, does not fit.
    spline = &Engine::GameObject::Create("Spline").AddComponent<StraightSpline>(600);
    auto& g = MakeGeneratorOn<StationContentCreator>(mode, Beats({}), kLength, [](StationContentCreator& s) {
        s.rooms_prefabs = {{kRoom100}};
        s.roomOffset = 20; // rooms at 121, 241, 361, 481: four
    });
    g.PreGenerateContent();
    RunPlanTo(g, 200);
    EXPECT_TRUE(Live<Room>().empty());
}

} // namespace
