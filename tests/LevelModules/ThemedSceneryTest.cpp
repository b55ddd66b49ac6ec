// What the themes' content creators decide: which beats get scenery, when it comes and goes, and
// where it stands. Rules shared by several themes are tables over those themes.
#include "Constants/CommonConstants.h"
#include "Content/Levels/Celestial/CelestialScenery.h"
#include "Content/Levels/Legacy_2/Legacy_2Scenery.h"
#include "Content/Levels/Reborn/RebornScenery.h"
#include "ContentFixture.h"
#include "Engine/Core/Random.h"
#include "LevelModules/CelestialContentCreator.h"
#include "LevelModules/Legacy_2ContentCreator.h"
#include "LevelModules/RebornContentCreator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::LevelContentGeneratorBase;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {

constexpr float kLength = 100;
constexpr int kCount = 1001; // a 0.1 s grid
// A grid beat's time is a float product, a hair off the round number.
constexpr float kHair = 1e-3f;

class SceneryWorld : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Korvane::Content::CelestialScenery::RegisterTemplates();
        Korvane::Content::RebornScenery::RegisterTemplates();
        Korvane::Content::Legacy_2Scenery::RegisterTemplates();
    }

public:
    template <class Creator>
    Creator& Make(std::vector<float> beatMap, const std::function<void(Creator&)>& scenery) {
        spline = &Engine::GameObject::Create("Spline").AddComponent<StraightSpline>();
        return MakeGeneratorOn<Creator>(CommonConstants::levelArgs_mode_standard, std::move(beatMap), kLength, scenery);
    }

    std::vector<LevelContentObj*> Named(const std::string& name) const {
        std::vector<LevelContentObj*> out;
        for (auto* obj : manager->ContentObjects())
            if (obj->gameObject().name() == name) out.push_back(obj);
        return out;
    }

    // Objects already looked at: references that read empty once an object is gone, so a new object
    // at a freed address is not taken for an old one.
    struct Seen {
        std::vector<Engine::Ref<Engine::GameObject>> objects;
        bool Insert(LevelContentObj& obj) {
            for (const auto& ref : objects)
                if (ref.get() == &obj.gameObject()) return false;
            objects.emplace_back(obj.gameObject());
            return true;
        }
    };

    static std::vector<float> Beats(std::initializer_list<std::pair<float, float>> beats) {
        std::vector<float> map(kCount, 0.0f);
        for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
        return map;
    }
};

// ---- scenery on loud beats ----------------------------------------------------------------------

struct BeatSceneryCase {
    const char* name;
    std::function<LevelContentGeneratorBase&(SceneryWorld&, std::vector<float>)> make;
    const char* templateName;
    float share; // of the beat map's largest value, strictly above which a beat gets the object
    float lead, tail;
};

LevelContentGeneratorBase& MakeLegacy_2(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::Legacy_2ContentCreator>(std::move(beats), Korvane::Content::Legacy_2Scenery::SetScenery);
}

const BeatSceneryCase kBeatScenery[] = {
    {"Legacy_2Ark", MakeLegacy_2, Korvane::Content::Legacy_2Scenery::kArkTemplate, 0.5f, 6.0f, 1.5f},
    {"Legacy_2Hedra", MakeLegacy_2, Korvane::Content::Legacy_2Scenery::kHedraTemplate, 0.2f, 3.0f, 0.75f},
};

class BeatScenery : public SceneryWorld, public ::testing::WithParamInterface<BeatSceneryCase> {};

TEST_P(BeatScenery, OnlyBeatsStrictlyAboveTheShareOfTheLargestGetTheObject) {
    const BeatSceneryCase& c = GetParam();
    // Beats at 20, 30 and 40 s: just above, exactly at and below the share; the largest at 80 s.
    auto& g = c.make(*this, Beats({{20.0f, c.share * 1.02f}, {30.0f, c.share}, {40.0f, c.share * 0.9f}, {80.0f, 1.0f}}));
    g.PreGenerateContent();
    RunPlanTo(g, 20.0f);
    EXPECT_EQ(Named(c.templateName).size(), 1u);
    RunPlanTo(g, 45.0f);
    Frames(1);
    EXPECT_TRUE(Named(c.templateName).empty()); // the one at 20 s is gone, none came for 30 or 40 s
}

TEST_P(BeatScenery, ComesItsLeadBeforeTheBeatAndGoesItsTailAfter) {
    const BeatSceneryCase& c = GetParam();
    auto& g = c.make(*this, Beats({{30.0f, 1.0f}}));
    g.PreGenerateContent();
    RunPlanTo(g, 30.0f - c.lead - kHair);
    EXPECT_TRUE(Named(c.templateName).empty());
    RunPlanTo(g, 30.0f - c.lead + kHair);
    EXPECT_EQ(Named(c.templateName).size(), 1u);
    RunPlanTo(g, 30.0f + c.tail - kHair);
    Frames(1);
    EXPECT_EQ(Named(c.templateName).size(), 1u);
    RunPlanTo(g, 30.0f + c.tail + kHair);
    Frames(1);
    EXPECT_TRUE(Named(c.templateName).empty());
}

TEST_P(BeatScenery, StaysToTheEndInTheFinalStretch) {
    const BeatSceneryCase& c = GetParam();
    // 16 dead zones of 2 s before the end: a beat at 90 s is inside the final stretch.
    auto& g = c.make(*this, Beats({{90.0f, 1.0f}}));
    g.PreGenerateContent();
    RunPlanTo(g, kLength);
    Frames(1);
    EXPECT_EQ(Named(c.templateName).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Themes, BeatScenery, ::testing::ValuesIn(kBeatScenery),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- where Legacy_2 puts its scenery -------------------------------------------------------------

TEST_F(SceneryWorld, Legacy_2ArkStandsOnTheCentreLineAndPolyhedraRingTheTrackWithinTheirBounds) {
    Engine::Random::InitState(11);
    std::vector<std::pair<float, float>> beats;
    for (int k = 0; k < 40; ++k) beats.push_back({10.0f + 2.0f * float(k), 1.0f});
    std::vector<float> map(kCount, 0.0f);
    for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
    auto& g = Make<Korvane::LevelModules::Legacy_2ContentCreator>(map, Korvane::Content::Legacy_2Scenery::SetScenery);
    g.PreGenerateContent();
    Seen seen;
    std::set<int> quadrants;
    for (float t = 0.0f; t < 90.0f; t += 0.5f) {
        RunPlanTo(g, t);
        for (auto* obj : manager->ContentObjects()) {
            if (!seen.Insert(*obj)) continue;
            const std::string& name = obj->gameObject().name();
            const Vector3d p = obj->CoordsGoComponent()->PosInCoords();
            if (name == Korvane::Content::Legacy_2Scenery::kArkTemplate) {
                // On the centre line: x and y of the straight track's points are 0.
                EXPECT_NEAR(p.x, 0.0, 1e-6);
                EXPECT_NEAR(p.y, 0.0, 1e-6);
            } else if (name == Korvane::Content::Legacy_2Scenery::kHedraTemplate) {
                const double r = std::hypot(p.x, p.y); // turned about z: the offset stays across the track
                EXPECT_GE(r, Korvane::Content::Legacy_2Scenery::kHedraClearance - 1e-3);
                EXPECT_LE(r, Korvane::Content::Legacy_2Scenery::kHedraMaxRadius + 1e-3);
                quadrants.insert((p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0));
            }
        }
    }
    EXPECT_EQ(quadrants.size(), 4u); // all round the track, not on one side
}

// ---- tunnels ------------------------------------------------------------------------------------

struct TunnelCase {
    const char* name;
    std::function<LevelContentGeneratorBase&(SceneryWorld&, const std::vector<double>& lengths)> make;
    std::vector<std::string> templates;
};

template <class Creator, void (*SetScenery)(Creator&)>
LevelContentGeneratorBase& MakeTunnels(SceneryWorld& w, const std::vector<double>& lengths) {
    return w.Make<Creator>(SceneryWorld::Beats({}), [lengths](Creator& g) {
        SetScenery(g);
        g.TunnelLengths = lengths;
    });
}

const TunnelCase kTunnels[] = {
    {"Celestial",
     MakeTunnels<Korvane::LevelModules::CelestialContentCreator, Korvane::Content::CelestialScenery::SetScenery>,
     {Korvane::Content::CelestialScenery::kRingHallTemplate, Korvane::Content::CelestialScenery::kLatticeArchesTemplate}},
    {"Reborn", MakeTunnels<Korvane::LevelModules::RebornContentCreator, Korvane::Content::RebornScenery::SetScenery>,
     {Korvane::Content::RebornScenery::kRibCageTemplate, Korvane::Content::RebornScenery::kSpineTemplate}},
};

class Tunnels : public SceneryWorld, public ::testing::WithParamInterface<TunnelCase> {
protected:
    struct Piece {
        int kind;
        double z;
        float createdAt;
    };
    // Runs the plan in small steps and notes every piece as it appears.
    std::vector<Piece> Run(LevelContentGeneratorBase& g) {
        std::vector<Piece> pieces;
        Seen seen;
        for (float t = -6.0f; t <= kLength + 4.0f; t += 0.05f) {
            RunPlanTo(g, t);
            for (auto* obj : manager->ContentObjects()) {
                const auto& templates = GetParam().templates;
                const auto kind = std::find(templates.begin(), templates.end(), obj->gameObject().name());
                if (kind == templates.end() || !seen.Insert(*obj)) continue;
                pieces.push_back({int(kind - templates.begin()), obj->CoordsGoComponent()->PosInCoords().z, t});
            }
            Frames(1);
        }
        return pieces;
    }
};

TEST_P(Tunnels, PiecesOfOneKindTouchAndAChangeOfKindLeavesTheSpacer) {
    Engine::Random::InitState(5);
    auto& g = GetParam().make(*this, {100.0, 200.0});
    g.PreGenerateContent();
    const std::vector<Piece> pieces = Run(g);
    ASSERT_GE(pieces.size(), 4u);
    // The first step counts twice, so on this track (a unit between points) point i lies i + 1 along.
    EXPECT_EQ(pieces[0].kind, 0);
    EXPECT_NEAR(pieces[0].z, 99.0, 1e-9);
    std::set<std::pair<int, int>> changes;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Piece& a = pieces[i - 1];
        const Piece& b = pieces[i];
        const double expected = (a.kind == 0 ? 100.0 : 200.0) + (a.kind == b.kind ? 0.0 : 50.0);
        EXPECT_NEAR(b.z - a.z, expected, 1e-9) << "piece " << i;
        changes.insert({a.kind, b.kind});
    }
    EXPECT_TRUE(changes.count({0, 1}) || changes.count({1, 0})) << "the random kinds never changed";
}

TEST_P(Tunnels, APieceComesFiveSecondsAheadOfItsPointAndGoesThreeAfterEvenAtTheEnd) {
    auto& g = GetParam().make(*this, {100.0, 100.0});
    g.PreGenerateContent();
    const std::vector<Piece> pieces = Run(g);
    ASSERT_FALSE(pieces.empty());
    for (const Piece& p : pieces) {
        const float t_sec = float(p.z / 999.0 * kLength); // point i of 1000 at i / 999 of the track
        EXPECT_NEAR(p.createdAt, t_sec - 5.0f, 0.051f);
    }
    // Every piece is gone 3 s after its point, also those in the final stretch.
    RunPlanTo(g, kLength + 3.0f + kHair);
    Frames(1);
    for (const auto& name : GetParam().templates) EXPECT_TRUE(Named(name).empty()) << name;
}

TEST_P(Tunnels, ATrackOfOnePointGetsNoTunnel) {
    auto& g = GetParam().make(*this, {100.0, 200.0});
    auto& onePoint = Engine::GameObject::Create("OnePoint").AddComponent<StraightSpline>(1);
    g.SetPointsCreator(&onePoint);
    g.PreGenerateContent();
    RunPlanTo(g, kLength + 10.0f);
    for (const auto& name : GetParam().templates) EXPECT_TRUE(Named(name).empty()) << name;
}

INSTANTIATE_TEST_SUITE_P(Themes, Tunnels, ::testing::ValuesIn(kTunnels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
