/*
 * Checks the crystal, pillar, wall and burst templates one by one and then at work on a track. The
 * single checks instantiate a template and read its components, mesh bounds and material colours.
 * The last test lets a generator place crystals and pillars from a plan, moves a small hand-built
 * car with a detector through them in the middle lane and records what the detector reports. Both
 * fixtures register the templates in SetUp, since they are instantiated by name.
 */
#include "Content/Templates/ContentTemplates.h"

#include "Constants/CommonConstants.h"
#include "Content/Registration.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/LevelContents/Pillar.h"
#include "LevelModules/TrackContentDetector.h"
#include "Support/WorldFixture.h"

#include <typeinfo>

using namespace Korvane::Content;
using Korvane::LevelModules::LevelContents::Crystal;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using Korvane::LevelModules::LevelContents::Pillar;

namespace {

class ContentTemplates : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterContentTemplates();
    }

    // Measured on the mesh's own bounds, so a scale on the child is not counted. The child has to
    // exist and carry a mesh filter.
    static float MeshHeight(Engine::GameObject& root, const char* child) {
        return root.transform().Find(child)->gameObject().GetComponent<Engine::MeshFilter>()->mesh->bounds().size().y;
    }
    static glm::vec4 Colour(Engine::GameObject& root, const char* child, const char* name) {
        auto* r = root.transform().Find(child)->gameObject().GetComponent<Engine::MeshRenderer>();
        return r->sharedMaterial()->GetColor(name);
    }
    // A plain sum of the three colour channels without alpha, enough to compare two materials by a
    // factor.
    static float Brightness(glm::vec4 c) { return c.r + c.g + c.b; }
};

TEST_F(ContentTemplates, CrystalsAndPillarsAreJudgedKindsWithTriggersOnTheContentLayer) {
    struct Case {
        const char* name;
        const std::type_info& kind;
    };
    for (Case c : {Case{kCrystalTemplate, typeid(Crystal)}, Case{kPillarTemplate, typeid(Pillar)}}) {
        Engine::GameObject* go = Engine::Instantiate(c.name);
        ASSERT_NE(go, nullptr) << c.name;
        auto* obj = go->GetComponent<LevelContentObj>();
        ASSERT_NE(obj, nullptr) << c.name;
        // typeid looks through the base reference at the object's real type and demands an exact
        // match, so a class derived from Crystal would fail here. The wall below is held to the
        // plain base type in the same way.
        EXPECT_EQ(typeid(*obj), c.kind) << c.name;
        EXPECT_EQ(obj->CoordsGoComponent(), go->GetComponent<CoordinatesAnchor::CoordsTr>()) << c.name;
        // The detector in the track test masks on this layer, so an object on another one would go
        // unnoticed by it.
        EXPECT_EQ(go->layer(), kContentLayer) << c.name;
        auto* collider = go->GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr) << c.name;
        EXPECT_TRUE(collider->isTrigger) << c.name;
    }
    Engine::GameObject* wall = Engine::Instantiate(kEndWallTemplate);
    auto* wallObj = wall->GetComponent<LevelContentObj>();
    ASSERT_NE(wallObj, nullptr);
    EXPECT_EQ(typeid(*wallObj), typeid(LevelContentObj)); // scenery: never scored
    EXPECT_NE(wallObj->CoordsGoComponent(), nullptr);
}

TEST_F(ContentTemplates, PillarsAreTallerDarkerAndWarmerThanCrystals) {
    Engine::GameObject& crystal = *Engine::Instantiate(kCrystalTemplate);
    Engine::GameObject& pillar = *Engine::Instantiate(kPillarTemplate);
    EXPECT_GT(MeshHeight(pillar, "Body"), 3.5f * MeshHeight(crystal, "Gem")); // told apart by outline
    EXPECT_GT(Brightness(Colour(crystal, "Gem", "_EmissionColor")), 10 * Brightness(Colour(pillar, "Body", "_EmissionColor")));
    const glm::vec4 warning = Colour(pillar, "Warning", "_Color");
    // The ratios test the hue and not the strength: (1, 0.4, 0.05) passes both, and so does the
    // same colour at half the brightness.
    EXPECT_GT(warning.r, 2 * warning.g);
    EXPECT_GT(warning.r, 10 * warning.b); // the accent is warm; the gem is cold
    const glm::vec4 gem = Colour(crystal, "Gem", "_EmissionColor");
    EXPECT_GT(gem.b, 2 * gem.r);
}

TEST_F(ContentTemplates, TheCrystalBurstIsAShortSprayThatEnds) {
    Engine::GameObject* crystal = Engine::Instantiate(kCrystalTemplate);
    EXPECT_EQ(crystal->GetComponent<Crystal>()->effect_prefab.name, kCrystalBurstTemplate);
    // The burst is instantiated directly, so its life can be watched without a crystal being
    // collected.
    Engine::GameObject* burst = Engine::Instantiate(kCrystalBurstTemplate);
    auto* sparks = burst->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->looping);
    EXPECT_NE(sparks->sharedMaterial(), nullptr);
    // After 12 frames, a fifth of a second, the spray must be well under way; 60 more bring it to
    // 1.2 s, when the last particle has to be gone. A looping system would keep emitting.
    Frames(12);
    EXPECT_GT(sparks->particleCount(), 10);
    Frames(60);
    EXPECT_EQ(sparks->particleCount(), 0);
}

// The real templates on a straight track: a car riding the middle lane collects every crystal
// planned there and touches no pillar beside it.
class ContentOnTrack : public ContentTestSupport::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        RegisterContentTemplates();
    }
};

TEST_F(ContentOnTrack, ACarInTheMiddleLaneCollectsItsCrystalsAndPassesThePillars) {
    auto& g = MakeGenerator(Korvane::Constants::CommonConstants::levelArgs_mode_standard, {}, 100);
    SetRaceContent(g);
    EXPECT_EQ(g.lines, (std::vector<float>{-14, 0, 14}));
    // The shares 0.1, 0.2 and 0.3 are where the car arrives after 10, 20 and 30 s. Each crystal in
    // the middle lane has a pillar beside it at 14, so a detector that reaches too far sideways
    // would report it.
    for (float s : {10.0f, 20.0f, 30.0f}) {
        g.CreateCrystal(s / 100, s, 0);
        g.CreatePillar(s / 100, s, 14);
    }
    g.CreateCrystal(0.4f, 40.0f, -14); // another lane
    Engine::GameObject& car = Engine::GameObject::Create("Car");
    auto& carCoords = car.AddComponent<CoordinatesAnchor::CoordsTr>();
    carCoords.SetCoords(coords);
    Engine::GameObject& body = Engine::GameObject::Create("Detector");
    body.transform().SetParent(&car.transform(), false);
    body.transform().SetLocalPosition({0, 0.8f, 0});
    auto& detector = body.AddComponent<Korvane::LevelModules::TrackContentDetector>();
    detector.coordsTr = &carCoords;
    // Without this layer in the mask the detector would not pick out the content, and the list of
    // hits would stay empty.
    detector.mask = Engine::Physics::LayerBit(kContentLayer);
    std::vector<std::string> hits;
    detector.OnDetectEvent.Subscribe([&](LevelContentObj& obj) {
        // Anything but an exact Crystal is noted as other, so a touched pillar spoils the expected
        // list instead of being dropped.
        hits.push_back(typeid(obj) == typeid(Crystal) ? "crystal" : "other");
        // The crystal is destroyed at its first report; left in place, it could be reported again
        // in the following frames and fill the list with repeats.
        if (auto* c = dynamic_cast<Crystal*>(&obj)) c->DestroyCrystal(nullptr);
    });
    // 100 s over 999 units; the car follows the audio time at 60 frames per second.
    for (int frame = 0; frame < 60 * 50; ++frame) {
        const float t = float(frame) / 60.0f;
        // The plan runs up to t before the car moves there, so that content due by now exists when
        // the frame looks for touches.
        RunPlanTo(g, t);
        carCoords.SetPosInCoords(spline->GetPoint(t / 100.0));
        Frames(1);
    }
    // Exactly three entries: this also rules out the crystal in the lane at -14 and a second
    // report of the same crystal.
    EXPECT_EQ(hits, (std::vector<std::string>{"crystal", "crystal", "crystal"}));
}

} // namespace
