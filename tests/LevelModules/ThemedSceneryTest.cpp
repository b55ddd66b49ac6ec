// What the themes' content creators decide: which beats get scenery, when it comes and goes, and
// where it stands. Rules shared by several themes are tables over those themes.
#include "Constants/CommonConstants.h"
#include "Content/Levels/Celestial/CelestialScenery.h"
#include "Content/Levels/DistantLands/DistantLandsSceneryTemplates.h"
#include "Content/Levels/Fireworks/FireworksSceneryTemplates.h"
#include "Content/Levels/Horizon/HorizonSceneryTemplates.h"
#include "Content/Levels/Legacy/LegacySceneryTemplates.h"
#include "Content/Levels/Legacy_2/Legacy_2Scenery.h"
#include "Content/Levels/New_Kyoto/New_KyotoSceneryTemplates.h"
#include "Content/Levels/Reborn/RebornScenery.h"
#include "Content/Levels/Seeker/SeekerSceneryTemplates.h"
#include "Content/Levels/Station/StationSceneryTemplates.h"
#include "ContentFixture.h"
#include "Engine/Core/Random.h"
#include "LevelModules/CelestialContentCreator.h"
#include "LevelModules/DistantLandsContentCreator.h"
#include "LevelModules/FireworksContentCreator.h"
#include "LevelModules/HorizonContentCreator.h"
#include "LevelModules/LegacyContentCreator.h"
#include "LevelModules/Legacy_2ContentCreator.h"
#include "LevelModules/New_KyotoContentCreator.h"
#include "LevelModules/SeekerContentCreator.h"
#include "LevelModules/StationContentCreator.h"
#include "LevelModules/RebornContentCreator.h"
#include "Content/Levels/DistantLands/DistantLandsSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "Engine/Core/Templates.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::LevelContentGeneratorBase;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {

// Track length in seconds for most tests. With kCount entries there are 1000 steps between the
// ends, so 100 / 1000 gives the 0.1 s grid.
constexpr float kLength = 100;
constexpr int kCount = 1001; // a 0.1 s grid
// A grid beat's time is a float product, a hair off the round number.
constexpr float kHair = 1e-3f;

// World for the scenery tests: it registers the templates of all themes under test, so that
// creators can make objects by name, and offers helpers to build a creator and find what it made.
// The helpers are public because the free Make functions in the case tables call them from outside
// the class.
class SceneryWorld : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Korvane::Content::CelestialScenery::RegisterTemplates();
        Korvane::Content::RebornScenery::RegisterTemplates();
        Korvane::Content::Legacy_2Scenery::RegisterTemplates();
        Korvane::Content::RegisterFireworksSceneryTemplates();
        Korvane::Content::RegisterHorizonSceneryTemplates();
        Korvane::Content::RegisterDistantLandsSceneryTemplates();
        Korvane::Content::RegisterLegacySceneryTemplates();
        Korvane::Content::RegisterSeekerSceneryTemplates();
        Korvane::Content::RegisterStationSceneryTemplates();
        Korvane::Content::RegisterNew_KyotoSceneryTemplates();
    }

public:
    // Builds a creator on a fresh track, straight for a bank of 0 and otherwise banked by that
    // angle in radians. The track is kept in spline, from which tests read the expected positions.
    // The scenery callback assigns the theme's templates to the creator.
    template <class Creator>
    Creator& Make(std::vector<float> beatMap, const std::function<void(Creator&)>& scenery, double bank = 0) {
        spline = bank == 0 ? &Engine::GameObject::Create("Spline").AddComponent<StraightSpline>()
                           : &Engine::GameObject::Create("Spline").AddComponent<BankedSpline>(bank);
        return MakeGeneratorOn<Creator>(CommonConstants::levelArgs_mode_standard, std::move(beatMap), kLength, scenery);
    }

    // Finds objects by exact name among those the manager holds now. The pointers are good only
    // until the objects are removed, so tests ask again after moving the plan on.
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
        // Returns true the first time an object is met and false after that. A reference whose
        // object is gone yields null, which equals no live address, so it cannot block a newcomer.
        // The search is linear, which is fine for the few hundred objects made here.
        bool Insert(LevelContentObj& obj) {
            for (const auto& ref : objects)
                if (ref.get() == &obj.gameObject()) return false;
            objects.emplace_back(obj.gameObject());
            return true;
        }
    };

    // Turns (second, value) pairs into a beat map that is silent elsewhere. Seconds must lie
    // between 0 and kLength, as the index is not checked, and a later pair overwrites an earlier
    // one in the same slot.
    static std::vector<float> Beats(std::initializer_list<std::pair<float, float>> beats) {
        std::vector<float> map(kCount, 0.0f);
        // At 20 s the slot is 20 / 100 * 1000 = 200. Rounding matters, because the float product
        // can land just under the whole number and truncation would then pick the slot before.
        for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
        return map;
    }
};

// ---- scenery on loud beats ----------------------------------------------------------------------

struct BeatSceneryCase {
    // One kind of scenery tied to loud beats. The name becomes part of the test's name, make
    // builds the theme's creator on a given beat map, and templateName is the object counted.
    const char* name;
    std::function<LevelContentGeneratorBase&(SceneryWorld&, std::vector<float>)> make;
    const char* templateName;
    float share; // of the beat map's largest value, strictly above which a beat gets the object
    // Seconds before the beat at which the object is made, and after it at which it goes.
    float lead, tail;
};

// Serves two rows of the table: this theme lays arks and polyhedra from the same map, each with
// its own share and times.
LevelContentGeneratorBase& MakeLegacy_2(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::Legacy_2ContentCreator>(std::move(beats), Korvane::Content::Legacy_2Scenery::SetScenery);
}

// Themes that pick one of several templates get the one under test in every slot, so the count is sure.
LevelContentGeneratorBase& MakeFireworks(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::FireworksContentCreator>(std::move(beats), [](auto& g) {
        // Both slots hold the same template, so whichever the creator draws, the object has the
        // name that is counted.
        g.arc0_prefab = g.arc1_prefab = {Korvane::Content::kFireworksArc0Template};
    });
}

LevelContentGeneratorBase& MakeHorizon(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::HorizonContentCreator>(std::move(beats), [](auto& g) {
        g.ark0_prefab = g.ark1_prefab = {Korvane::Content::kHorizonArk0Template};
    });
}

LevelContentGeneratorBase& MakeDistantLands(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::DistantLandsContentCreator>(std::move(beats),
                                                                     Korvane::Content::SetDistantLandsScenery);
}

LevelContentGeneratorBase& MakeLegacy(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::LegacyContentCreator>(std::move(beats), Korvane::Content::SetLegacyScenery);
}

LevelContentGeneratorBase& MakeSeeker(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::SeekerContentCreator>(std::move(beats), Korvane::Content::SetSeekerScenery);
}
LevelContentGeneratorBase& MakeNew_Kyoto(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::New_KyotoContentCreator>(std::move(beats), Korvane::Content::SetNew_KyotoScenery);
}
// One decoration template, so the one the creator draws is the one counted.
LevelContentGeneratorBase& MakeStation(SceneryWorld& w, std::vector<float> beats) {
    return w.Make<Korvane::LevelModules::StationContentCreator>(std::move(beats), [](auto& g) {
        Korvane::Content::SetStationScenery(g);
        // Has to follow SetStationScenery, so that the single crate replaces whatever decorations
        // the setter chose.
        g.decorations = {{Korvane::Content::kStationCrateTemplate}};
    });
}

// Columns are name, maker, template, share, lead and tail. For LegacyRing a beat at 30 s must be
// louder than half the largest; its ring comes at 25 s and goes at 40 s.
const BeatSceneryCase kBeatScenery[] = {
    {"LegacyRing", MakeLegacy, Korvane::Content::kLegacyRingTemplate, 0.5f, 5.0f, 10.0f},
    {"Legacy_2Ark", MakeLegacy_2, Korvane::Content::Legacy_2Scenery::kArkTemplate, 0.5f, 6.0f, 1.5f},
    {"Legacy_2Hedra", MakeLegacy_2, Korvane::Content::Legacy_2Scenery::kHedraTemplate, 0.2f, 3.0f, 0.75f},
    {"FireworksArc", MakeFireworks, Korvane::Content::kFireworksArc0Template, 0.5f, 5.0f, 10.0f},
    {"HorizonArk", MakeHorizon, Korvane::Content::kHorizonArk0Template, 0.5f, 6.0f, 12.0f},
    {"DistantLandsGate", MakeDistantLands, Korvane::Content::kDistantLandsGateTemplate, 0.5f, 6.0f, 12.0f},
    {"SeekerArk", MakeSeeker, Korvane::Content::kSeekerArkTemplate, 0.6f, 6.0f, 1.5f},
    {"StationDecoration", MakeStation, Korvane::Content::kStationCrateTemplate, 0.3f, 10.0f, 2.5f},
    {"New_KyotoArk", MakeNew_Kyoto, Korvane::Content::kNew_KyotoGateTemplate, 0.5f, 6.0f, 12.0f},
};

// Runs each test below once for every row of kBeatScenery.
class BeatScenery : public SceneryWorld, public ::testing::WithParamInterface<BeatSceneryCase> {};

// Steps through the plan and notes when each object of the template first appears. The beat
// exactly at the share is the important one, as it separates a strict comparison from one that
// also accepts equality.
TEST_P(BeatScenery, OnlyBeatsStrictlyAboveTheShareOfTheLargestGetTheObject) {
    const BeatSceneryCase& c = GetParam();
    // Beats at 20, 30 and 40 s: just above, exactly at and below the share; the largest at 80 s.
    auto& g = c.make(*this, Beats({{20.0f, c.share * 1.02f}, {30.0f, c.share}, {40.0f, c.share * 0.9f}, {80.0f, 1.0f}}));
    g.PreGenerateContent();
    // Every object made up to 60 s, however long it lives: only the one for the beat at 20 s.
    Seen seen;
    std::vector<float> madeAt;
    // Ends at 60 s, ahead of the object for the largest beat: the longest lead is 10 s, so that
    // one comes at 70 s at the earliest. The beats at 30 and 40 s would have shown theirs by then.
    for (float t = 0.0f; t < 60.0f; t += 0.1f) {
        RunPlanTo(g, t);
        for (LevelContentObj* obj : Named(c.templateName))
            if (seen.Insert(*obj)) madeAt.push_back(t);
        Frames(1);
    }
    ASSERT_EQ(madeAt.size(), 1u);
    // An object is noticed at the first step after it is made, so the time can be late by one step
    // of 0.1 s plus rounding.
    EXPECT_NEAR(madeAt[0], 20.0f - c.lead, 0.11f);
}

// Looks a millisecond to either side of each limit. For SeekerArk, with a lead of 6 and a tail of
// 1.5, the limits are 24 s and 31.5 s.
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
    // Removal shows only after a frame has run, whereas a new object is found straight after
    // RunPlanTo.
    Frames(1);
    EXPECT_TRUE(Named(c.templateName).empty());
}

TEST_P(BeatScenery, StaysToTheEndInTheFinalStretch) {
    const BeatSceneryCase& c = GetParam();
    // 16 dead zones of 2 s before the end: a beat at 90 s is inside the final stretch.
    auto& g = c.make(*this, Beats({{90.0f, 1.0f}}));
    g.PreGenerateContent();
    // The final stretch covers the last 32 s, from 68 s on. Rows with a short tail carry the
    // proof: SeekerArk would otherwise go at 91.5 s, yet it must still be there at 100 s.
    RunPlanTo(g, kLength);
    Frames(1);
    EXPECT_EQ(Named(c.templateName).size(), 1u);
}

// The row's name replaces the default index in the test name. GoogleTest requires these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Themes, BeatScenery, ::testing::ValuesIn(kBeatScenery),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- where Legacy_2 puts its scenery -------------------------------------------------------------

TEST_F(SceneryWorld, Legacy_2ArkStandsOnTheCentreLineAndPolyhedraRingTheTrackWithinTheirBounds) {
    // A fixed seed makes the random places the same on each run, so the check on the quadrants
    // cannot fail by chance.
    Engine::Random::InitState(11);
    std::vector<std::pair<float, float>> beats;
    // Forty full beats at 10, 12, ... 88 s, each loud enough for both an ark and a polyhedron.
    for (int k = 0; k < 40; ++k) beats.push_back({10.0f + 2.0f * float(k), 1.0f});
    std::vector<float> map(kCount, 0.0f);
    // Same slot arithmetic as Beats, which takes an initializer list and so cannot be given a list
    // built in a loop.
    for (auto [sec, value] : beats) map[std::size_t(std::lround(sec / kLength * float(kCount - 1)))] = value;
    auto& g = Make<Korvane::LevelModules::Legacy_2ContentCreator>(map, Korvane::Content::Legacy_2Scenery::SetScenery);
    g.PreGenerateContent();
    Seen seen;
    std::set<int> quadrants;
    // The shortest-lived object here stays 3 + 0.75 s, so steps of half a second do not miss one.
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
                // The distance from the centre line must clear the track and stay inside the
                // largest radius; the margin allows for rounding.
                EXPECT_GE(r, Korvane::Content::Legacy_2Scenery::kHedraClearance - 1e-3);
                EXPECT_LE(r, Korvane::Content::Legacy_2Scenery::kHedraMaxRadius + 1e-3);
                // Bit 0 stands for x not negative and bit 1 for y not negative, so (-3, 2) gives
                // 2. The four values 0 to 3 are the four quarters around the track.
                quadrants.insert((p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0));
            }
        }
    }
    EXPECT_EQ(quadrants.size(), 4u); // all round the track, not on one side
}

// ---- where Legacy puts its rings ------------------------------------------------------------------

TEST_F(SceneryWorld, LegacyRingsCentreOnTheTrackFacingAlongItEachTurnedByItsOwnAngleUpToAHundredDegrees) {
    std::vector<float> map(kCount, 0.0f);
    // Ten slots make a second, so slot s * 10 is the beat at s seconds: one every 2 s from 10 to
    // 88 s.
    for (int s = 10; s < 90; s += 2) map[std::size_t(s * 10)] = 1.0f;
    Engine::Random::InitState(7);
    auto& g = MakeLegacy(*this, map);
    g.PreGenerateContent();
    // One jump is enough, as all rings wanted are alive together. With a lead of 5 s and a tail of
    // 10 s, at least the seven beats from 76 to 88 s have their ring at 85 s.
    RunPlanTo(g, 85.0f);
    const auto rings = Named(Korvane::Content::kLegacyRingTemplate);
    ASSERT_GE(rings.size(), 5u);
    std::set<int> turns;
    for (LevelContentObj* ring : rings) {
        const Vector3d p = ring->CoordsGoComponent()->PosInCoords();
        EXPECT_NEAR(p.x, 0.0, 1e-6) << "on the centre line";
        EXPECT_NEAR(p.y, 0.0, 1e-6);
        const glm::quat r = ring->transform().rotation();
        // The rotation is read through the directions it gives the object's own z and y axes,
        // which avoids the ambiguities of Euler angles.
        const glm::vec3 forward = r * glm::vec3(0, 0, 1), up = r * glm::vec3(0, 1, 0);
        EXPECT_NEAR(forward.z, 1.0f, 1e-5f) << "along the travel";
        // The straight track's normal is +y; the ring's up is it turned about the travel, towards -x.
        const float degrees = glm::degrees(std::atan2(-up.x, up.y));
        EXPECT_GE(degrees, -1e-3f);
        EXPECT_LE(degrees, 100.0f + 1e-3f);
        // Sorts the angles into steps of ten degrees, 37 becoming 3, so tiny differences do not
        // pass for separate turns.
        turns.insert(int(degrees / 10.0f));
    }
    EXPECT_GE(turns.size(), 3u) << "each ring draws its own angle";
}

// ---- tunnels ------------------------------------------------------------------------------------

struct TunnelCase {
    // A theme that builds its tunnel from pieces of several kinds. A template's place in the list
    // is its kind, and the lengths given to make follow the same order.
    const char* name;
    std::function<LevelContentGeneratorBase&(SceneryWorld&, const std::vector<double>& lengths)> make;
    std::vector<std::string> templates;
};

// The setter is a template argument, so each theme gives a plain function that fits the table and
// the lambda can use the setter without capturing it.
template <class Creator, void (*SetScenery)(Creator&)>
LevelContentGeneratorBase& MakeTunnels(SceneryWorld& w, const std::vector<double>& lengths) {
    // The beat map is silent, which leaves out scenery tied to loud beats. The lengths are
    // captured by copy, so the lambda does not depend on the caller's vector.
    return w.Make<Creator>(SceneryWorld::Beats({}), [lengths](Creator& g) {
        SetScenery(g);
        // Set after SetScenery, so the test's lengths replace any the theme has chosen.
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

// Shares one routine that records tunnel pieces in the order they appear; the tests compare
// neighbouring entries of that record.
class Tunnels : public SceneryWorld, public ::testing::WithParamInterface<TunnelCase> {
protected:
    // The kind is an index into the case's templates, z is the place along the track, and
    // createdAt is the plan time of the step that first showed the piece.
    struct Piece {
        int kind;
        double z;
        float createdAt;
    };
    // Runs the plan in small steps and notes every piece as it appears.
    std::vector<Piece> Run(LevelContentGeneratorBase& g) {
        std::vector<Piece> pieces;
        Seen seen;
        // Starts before zero because a piece comes 5 s ahead of its point, which for a point near
        // the start is a negative time. It runs past the end to take in the last removals.
        for (float t = -6.0f; t <= kLength + 4.0f; t += 0.05f) {
            RunPlanTo(g, t);
            for (auto* obj : manager->ContentObjects()) {
                const auto& templates = GetParam().templates;
                const auto kind = std::find(templates.begin(), templates.end(), obj->gameObject().name());
                // The kind is tested first, so other objects are passed over without being stored
                // in seen.
                if (kind == templates.end() || !seen.Insert(*obj)) continue;
                pieces.push_back({int(kind - templates.begin()), obj->CoordsGoComponent()->PosInCoords().z, t});
            }
            Frames(1);
        }
        return pieces;
    }
};

// Different lengths for the two kinds make it visible whose length sets a gap.
TEST_P(Tunnels, PiecesOfOneKindTouchAndAChangeOfKindLeavesTheSpacer) {
    Engine::Random::InitState(5);
    auto& g = GetParam().make(*this, {100.0, 200.0});
    g.PreGenerateContent();
    const std::vector<Piece> pieces = Run(g);
    ASSERT_GE(pieces.size(), 4u);
    // The first step counts twice, so on this track (a unit between points) point i lies i + 1 along.
    EXPECT_EQ(pieces[0].kind, 0);
    // Point 99 is the first to have 100 units behind it, which is the length of kind 0, and it
    // lies at z 99.
    EXPECT_NEAR(pieces[0].z, 99.0, 1e-9);
    std::set<std::pair<int, int>> changes;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const Piece& a = pieces[i - 1];
        const Piece& b = pieces[i];
        // The gap is the length of the earlier piece, plus 50 where the kind changes: 0 then 0
        // gives 100, 0 then 1 gives 150, 1 then 0 gives 250 and 1 then 1 gives 200.
        const double expected = (a.kind == 0 ? 100.0 : 200.0) + (a.kind == b.kind ? 0.0 : 50.0);
        EXPECT_NEAR(b.z - a.z, expected, 1e-9) << "piece " << i;
        changes.insert({a.kind, b.kind});
    }
    EXPECT_TRUE(changes.count({0, 1}) || changes.count({1, 0})) << "the random kinds never changed";
}

// Equal lengths keep the places independent of the kinds drawn, so only the times are under test.
TEST_P(Tunnels, APieceComesFiveSecondsAheadOfItsPointAndGoesThreeAfterEvenAtTheEnd) {
    auto& g = GetParam().make(*this, {100.0, 100.0});
    g.PreGenerateContent();
    const std::vector<Piece> pieces = Run(g);
    // Without a piece the loop below would pass while checking nothing.
    ASSERT_FALSE(pieces.empty());
    for (const Piece& p : pieces) {
        const float t_sec = float(p.z / 999.0 * kLength); // point i of 1000 at i / 999 of the track
        // The piece at z 99 has its point at 9.91 s and is due at 4.91 s. The tolerance is one
        // step of Run, 0.05 s, plus rounding.
        EXPECT_NEAR(p.createdAt, t_sec - 5.0f, 0.051f);
    }
    // Every piece is gone 3 s after its point, also those in the final stretch.
    RunPlanTo(g, kLength + 3.0f + kHair);
    Frames(1);
    for (const auto& name : GetParam().templates) EXPECT_TRUE(Named(name).empty()) << name;
}

// A single point has no distance to a next one, so no tunnel length can be covered. The creator
// has to cope with that and simply make no piece.
TEST_P(Tunnels, ATrackOfOnePointGetsNoTunnel) {
    auto& g = GetParam().make(*this, {100.0, 200.0});
    auto& onePoint = Engine::GameObject::Create("OnePoint").AddComponent<StraightSpline>(1);
    // Swapped in before PreGenerateContent, so that the plan is laid on this track and not on the
    // one from Make.
    g.SetPointsCreator(&onePoint);
    g.PreGenerateContent();
    RunPlanTo(g, kLength + 10.0f);
    for (const auto& name : GetParam().templates) EXPECT_TRUE(Named(name).empty()) << name;
}

INSTANTIATE_TEST_SUITE_P(Themes, Tunnels, ::testing::ValuesIn(kTunnels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- arcs and arks on the centre line -----------------------------------------------------------

struct CentreLineCase {
    // Scenery that stands on the track's own point. Unlike the beat cases, make takes a bank angle
    // and the theme keeps its full choice of templates.
    const char* name;
    std::function<LevelContentGeneratorBase&(SceneryWorld&, std::vector<float>, double bank)> make;
    std::vector<std::string> templates; // the object is one of these
    float lead;
    bool upright; // stays upright on a banked track instead of banking with it
};

template <class Creator, void (*SetScenery)(Creator&)>
LevelContentGeneratorBase& MakeBanked(SceneryWorld& w, std::vector<float> beats, double bank) {
    // Passes the theme's own setter on unchanged, so the real mix of templates is in use. Both the
    // centre line and the choice tables are built on it.
    return w.Make<Creator>(std::move(beats), SetScenery, bank);
}

// The leads repeat those in kBeatScenery, since they decide when the object can be found.
const CentreLineCase kCentreLine[] = {
    {"FireworksArc", MakeBanked<Korvane::LevelModules::FireworksContentCreator, Korvane::Content::SetFireworksScenery>,
     {Korvane::Content::kFireworksArc0Template, Korvane::Content::kFireworksArc1Template}, 5.0f, true},
    {"HorizonArk", MakeBanked<Korvane::LevelModules::HorizonContentCreator, Korvane::Content::SetHorizonScenery>,
     {Korvane::Content::kHorizonArk0Template, Korvane::Content::kHorizonArk1Template}, 6.0f, false},
    {"DistantLandsGate",
     MakeBanked<Korvane::LevelModules::DistantLandsContentCreator, Korvane::Content::SetDistantLandsScenery>,
     {Korvane::Content::kDistantLandsGateTemplate}, 6.0f, false},
};

class CentreLine : public SceneryWorld, public ::testing::WithParamInterface<CentreLineCase> {};

// On a banked track the test can tell an object that follows the track's normal from one that
// keeps the world's up; on a level track both would look alike.
TEST_P(CentreLine, StandsOnTheTrackPointFacingAlongTheTravel) {
    const CentreLineCase& c = GetParam();
    const double bank = 0.5;
    auto& g = c.make(*this, Beats({{30.0f, 1.0f}}), bank);
    g.PreGenerateContent();
    RunPlanTo(g, 30.0f - c.lead + kHair);
    std::vector<LevelContentObj*> found;
    for (const std::string& name : c.templates)
        for (LevelContentObj* obj : Named(name)) found.push_back(obj);
    // Counts over all the case's templates together, because which of them the creator draws is
    // left to chance.
    ASSERT_EQ(found.size(), 1u);
    const Vector3d p = found[0]->CoordsGoComponent()->PosInCoords();
    // The beat at 30 s of 100 s lies at 0.3 of the track.
    const Vector3d expected = spline->GetPoint(0.3);
    EXPECT_NEAR(p.x, expected.x, 1e-3);
    EXPECT_NEAR(p.y, expected.y, 1e-3);
    EXPECT_NEAR(p.z, expected.z, 1e-3);
    const glm::quat r = found[0]->transform().rotation();
    const glm::vec3 forward = r * glm::vec3(0, 0, 1), up = r * glm::vec3(0, 1, 0);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    // With a bank of 0.5 radians an object that banks has its up at about (0.479, 0.878), and an
    // upright one at (0, 1).
    EXPECT_NEAR(up.x, c.upright ? 0.0f : float(std::sin(bank)), 1e-5f);
    EXPECT_NEAR(up.y, c.upright ? 1.0f : float(std::cos(bank)), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Themes, CentreLine, ::testing::ValuesIn(kCentreLine),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- which of two templates ---------------------------------------------------------------------

struct ChoiceCase {
    // Two templates between which a creator draws at random for each loud beat; firstShare is the
    // expected fraction of the first.
    const char* name;
    std::function<LevelContentGeneratorBase&(SceneryWorld&, std::vector<float>, double bank)> make;
    std::string first, second;
    double firstShare; // of the objects made
};

const ChoiceCase kChoices[] = {
    {"FireworksArcs", MakeBanked<Korvane::LevelModules::FireworksContentCreator, Korvane::Content::SetFireworksScenery>,
     Korvane::Content::kFireworksArc0Template, Korvane::Content::kFireworksArc1Template, 0.6},
    {"HorizonArks", MakeBanked<Korvane::LevelModules::HorizonContentCreator, Korvane::Content::SetHorizonScenery>,
     Korvane::Content::kHorizonArk0Template, Korvane::Content::kHorizonArk1Template, 0.67},
};

class TemplateChoice : public SceneryWorld, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TemplateChoice, EachTemplateTakesItsShareOfTheLoudBeats) {
    const ChoiceCase& c = GetParam();
    Engine::Random::InitState(9);
    std::vector<float> map(kCount, 0.0f);
    // From slot 30 to slot 970 in steps of 5 there are 940 / 5 + 1 = 189 beats, the first at 3 s
    // and the last at 97 s.
    for (std::size_t i = 30; i <= 970; i += 5) map[i] = 1.0f; // a loud beat every 0.5 s
    auto& g = c.make(*this, map, 0);
    g.PreGenerateContent();
    Seen seen;
    std::map<std::string, int> made;
    // The first beat is at 3 s and the longest lead here is 6 s, so the first object is due at -3
    // s and a start at zero would come after it.
    for (float t = -10.0f; t < kLength; t += 0.25f) {
        RunPlanTo(g, t);
        for (LevelContentObj* obj : manager->ContentObjects())
            if (seen.Insert(*obj)) ++made[obj->gameObject().name()];
        Frames(1);
    }
    // Reading a name that was never made adds it with a count of 0, so a template that was not
    // drawn at all is still handled.
    const int total = made[c.first] + made[c.second];
    // Each beat must give exactly one object, of either kind, so neither skipped nor doubled beats
    // can hide in the shares.
    ASSERT_EQ(total, 189);
    // For a share of 0.6 this accepts 99 to 128 of the 189. That is only a little over two
    // standard deviations, so the result relies on the fixed seed.
    EXPECT_NEAR(double(made[c.first]) / total, c.firstShare, 0.08);
}

INSTANTIATE_TEST_SUITE_P(Themes, TemplateChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the DistantLands ground strip --------------------------------------------------------------

// A track whose points crowd near the start: point i lies at depth i * i / 100.
class CrowdedSpline : public StraightSpline {
public:
    // Depth grows with the square of the index, from 0 to 9980.01 at point 999, so equal distances
    // take fewer and fewer points. A plan that took depth as proportional to time would show here.
    CrowdedSpline() {
        for (int i = 0; i < 1000; ++i) points_.push_back({0, 0, double(i) * double(i) / 100.0});
    }
    const std::vector<Vector3d>& Points() const override { return points_; }
    // Agrees with Points(): t = i / 999 gives back point i, and values between fall on the same
    // curve.
    Vector3d GetPoint(double t) const override {
        const double i = t * 999.0;
        return {0, 0, i * i / 100.0};
    }

private:
    // Filled once in the constructor, because Points() returns a reference that has to stay good
    // after the call.
    std::vector<Vector3d> points_;
};

// Builds the DistantLands creator on a track supplied by the test, with a silent beat map so that
// the ground strip is what gets laid.
class GroundStrip : public SceneryWorld {
protected:
    // Longer than kLength, so times in these tests are shares of 300 s.
    static constexpr float kTrackSec = 300;
    Korvane::LevelModules::DistantLandsContentCreator& MakeOn(ContentTestSupport::StraightSpline& track) {
        spline = &track;
        return MakeGeneratorOn<Korvane::LevelModules::DistantLandsContentCreator>(
            CommonConstants::levelArgs_mode_standard, std::vector<float>(kCount, 0.0f), kTrackSec,
            Korvane::Content::SetDistantLandsScenery);
    }
    // Depth of one ground piece, taken from the mesh constants, so the expected spacing follows
    // the mesh if its length changes.
    static constexpr double kPiece = Korvane::Content::DistantLandsSceneryMeshes::kGroundLength;
};

TEST_F(GroundStrip, PiecesOfTheTemplatesDepthLieEndToEndUnderTheWholeTrack) {
    auto& g = MakeOn(Engine::GameObject::Create("Spline").AddComponent<StraightSpline>(3000));
    g.PreGenerateContent();
    Seen seen;
    std::vector<Vector3d> pieces;
    // The piece at depth 0 is due 5 s before the start, so the run begins earlier than that.
    for (float t = -10.0f; t < kTrackSec; t += 0.5f) {
        RunPlanTo(g, t);
        for (LevelContentObj* obj : Named(Korvane::Content::kDistantLandsGroundTemplate))
            if (seen.Insert(*obj)) pieces.push_back(obj->CoordsGoComponent()->PosInCoords());
        Frames(1);
    }
    // Up to the depth of the track's end (0.999 of 2999 units): 0, 480, ... 2880.
    ASSERT_EQ(pieces.size(), 7u);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k].x, 0.0);
        EXPECT_EQ(pieces[k].y, 0.0);
        EXPECT_DOUBLE_EQ(pieces[k].z, kPiece * double(k));
    }
}

TEST_F(GroundStrip, APieceComesFiveSecondsBeforeItsDepthAndGoesOnceTheNextIsPassed) {
    auto& crowded = Engine::GameObject::Create("Spline").AddComponent<CrowdedSpline>();
    auto& g = MakeOn(crowded);
    // Asks for the plan directly with a piece depth of 100, so the times can be checked without
    // running it.
    const auto pieces = g.PlanGroundPieces(100.0);
    const auto& points = crowded.Points();
    // The depth at 0.999 is 998.001 squared over 100, about 9960, which needs 100 pieces of 100.
    ASSERT_EQ(pieces.size(), std::size_t(std::ceil(crowded.GetPoint(0.999).z / 100.0)));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        SCOPED_TRACE(k);
        // The last point not deeper than the piece's start, as a share of the points.
        std::size_t j = 0;
        while (j + 1 < points.size() && points[j + 1].z <= pieces[k].z) ++j;
        // Piece 1 starts at depth 100, which is point 100, so its time is 100 / 1001 * 300 = 29.97
        // s and it is made at 24.97 s.
        const float at = float(j) / float(points.size() + 1) * kTrackSec;
        EXPECT_FLOAT_EQ(pieces[k].create_sec, at - 5.0f);
        // Adding 5 to the next piece's creation time gives the moment its start is reached, and
        // the old piece stays 1.25 s longer. Piece 0 thus goes at 29.97 + 1.25 = 31.22 s, so there
        // is no gap under the player.
        if (k + 1 < pieces.size()) { EXPECT_FLOAT_EQ(pieces[k].destroy_sec, pieces[k + 1].create_sec + 5.0f + 1.25f); }
    }
    EXPECT_EQ(pieces.back().destroy_sec, std::numeric_limits<float>::infinity()) << "the last stays to the finish";
}

TEST_F(GroundStrip, PiecesGoAsPlannedAndTheLastStaysThroughTheFinish) {
    auto& g = MakeOn(Engine::GameObject::Create("Spline").AddComponent<StraightSpline>(3000));
    g.PreGenerateContent();
    // The plan is asked for again with the depth the template's mesh has, to get the times the
    // running content is expected to follow.
    const auto pieces = g.PlanGroundPieces(kPiece);
    ASSERT_GE(pieces.size(), 3u);
    RunPlanTo(g, pieces[1].create_sec + kHair);
    // Piece 0 is still there, since it stays until 6.25 s after piece 1 is made.
    EXPECT_EQ(Named(Korvane::Content::kDistantLandsGroundTemplate).size(), 2u);
    RunPlanTo(g, pieces[0].destroy_sec + kHair);
    Frames(1);
    // Only piece 1 is left. Pieces of 480 units are about 48 s apart on this track, so piece 2 is
    // not due yet.
    EXPECT_EQ(Named(Korvane::Content::kDistantLandsGroundTemplate).size(), 1u);
    // A minute past the finish, long after a finite removal time would have passed.
    RunPlanTo(g, kTrackSec + 60.0f);
    Frames(1);
    ASSERT_EQ(Named(Korvane::Content::kDistantLandsGroundTemplate).size(), 1u);
    EXPECT_DOUBLE_EQ(Named(Korvane::Content::kDistantLandsGroundTemplate)[0]->CoordsGoComponent()->PosInCoords().z,
                     pieces.back().z);
}

TEST_F(GroundStrip, AGroundTemplateWithNoMeshToMeasureLaysNoStripButTheRaceContentStays) {
    // The template has a scenery root and no mesh, so there is no depth from which to space the
    // pieces.
    Engine::Templates::Register("Test_BareGround",
                                [](Engine::GameObject& root) { Korvane::Content::TemplateParts::SceneryRoot(root); });
    auto& g = MakeOn(Engine::GameObject::Create("Spline").AddComponent<StraightSpline>(3000));
    g.ground_prefab = {"Test_BareGround"};
    // Replaces the silent map before the plan is made. Beats counts in shares of kLength, so this
    // is slot 300 of 1001, the point at 30 % of the track and not 30 s into its 300 s.
    g.SetBeatMap(Beats({{30.0f, 1.0f}}));
    g.PreGenerateContent();
    // The one loud beat still yields its crystal and its wall, so giving up on the strip must not
    // stop the rest of the plan.
    EXPECT_EQ(g.MaxCrystalsCount(), 1);
    RunPlanTo(g, kTrackSec);
    EXPECT_TRUE(Named("Test_BareGround").empty());
    EXPECT_EQ(Named(kWall).size(), 1u);
}

} // namespace
