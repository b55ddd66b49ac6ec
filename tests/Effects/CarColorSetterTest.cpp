/*
 * Tests how a car built from its template gets its colours from the player's saved data. The
 * setter reads the saved values as the car starts, writes the body colour to the materials, and
 * derives brighter colours for the exhaust and the back glow. Player data is static and shared by
 * all tests, so the fixture resets it around each one, and a test must save its colours before
 * calling NewCar.
 */
#include "Effects/CarColorSetter.h"

#include "Content/Content.h"
#include "Content/Meshes/CarMeshes.h"
#include "Content/Templates/CarTemplates.h"
#include "Content/Themes.h"
#include "Effects/EngineParticle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

using Korvane::Effects::CarColorSetter;
using Korvane::PlayerInfo::PlayerStorage;

namespace {

// The tolerance is about half of one 8-bit colour step (1/255 is about 0.0039), enough for
// expected values rounded to a few decimals.
void ExpectColor(const glm::vec4& got, const glm::vec4& want, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 2e-3f) << what << " channel " << i;
}

class CarColorSetterTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerStorage::Forget();
        // Starts from empty player data, so a car has the colours of its template unless the test
        // saves others.
        PlayerStorage::SetCurrData({});
        Korvane::Content::RegisterAll();
    }
    void TearDown() override {
        PlayerStorage::Forget();
        WorldFixture::TearDown();
    }
    // Runs a frame so that the setter has started before it is returned. The template must contain
    // a CarColorSetter, as the component pointer is dereferenced without a check.
    static CarColorSetter& NewCar(const std::string& templateName = Korvane::Content::kDefaultCarTemplate) {
        auto* car = Engine::Templates::Instantiate(templateName);
        Frames(1);
        return *car->GetComponent<CarColorSetter>();
    }
    static glm::vec4 Param(Engine::Renderer& r, const char* name) { return r.material()->GetColor(name); }
};

struct SavedCase {
    const char* name;
    const char* saved;
    glm::vec4 body, emission, backEmission;
};

class CarColorSetterSaved : public CarColorSetterTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(CarColorSetterSaved, TheBodyTakesTheSavedColourAndTheGlowsItsBrightVersion) {
    const SavedCase& c = GetParam();
    PlayerStorage::CurrData().charactersInfo["Default_bodyColor"] = c.saved;
    CarColorSetter& setter = NewCar();
    ASSERT_TRUE(setter.IsInitialized());
    ASSERT_FALSE(setter.Bodies.empty());
    ExpectColor(*setter.BodyColor(), c.body, "body");
    for (auto& particle : setter.EngineParticles) {
        auto* ps = particle->GetComponent<Engine::ParticleSystem>();
        ExpectColor(Param(*ps, "_MainCol"), c.body, "exhaust main");
        ExpectColor(Param(*ps, "_EmissionCol"), c.emission, "exhaust emission");
    }
    std::vector<Engine::MeshRenderer*> renderers;
    setter.gameObject().GetComponentsInChildren(renderers);
    for (auto* r : renderers) ExpectColor(Param(*r, "_BackEmissionCol"), c.backEmission, r->gameObject().name());
}

// The glow is the body colour scaled until its largest channel is 1, then multiplied by 0.8 for
// the exhaust or 0.9 for the back, alpha included. DarkGreen divides by 0.4 to get 0.5, 1, 0.245,
// and then gives 0.4, 0.8, 0.196. The two cases also cover saved values with and without alpha
// digits.
INSTANTIATE_TEST_SUITE_P(Colours, CarColorSetterSaved,
                         ::testing::Values(SavedCase{"Red", "ff0000", {1, 0, 0, 1}, {0.8f, 0, 0, 0.8f}, {0.9f, 0, 0, 0.9f}},
                                           SavedCase{"DarkGreen", "336619FF", {0.2f, 0.4f, 0.0980f, 1}, {0.4f, 0.8f, 0.196f, 0.8f},
                                                     {0.45f, 0.9f, 0.2206f, 0.9f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarColorSetterTest, ASavedValueThatIsNoColourLeavesTheTemplatesColours) {
    // The colour is copied before anything is saved, so it is the template's own and doesn't
    // depend on the first car.
    const glm::vec4 templateBody = *NewCar().BodyColor();
    PlayerStorage::CurrData().charactersInfo["Default_bodyColor"] = "not a colour";
    // This one looks like a colour but has too few digits, unlike the plain words saved for the
    // body.
    PlayerStorage::CurrData().charactersInfo["Default_diskColor"] = "#12";
    CarColorSetter& setter = NewCar();
    ExpectColor(*setter.BodyColor(), templateBody, "body");
    ExpectColor(*setter.DiskColor(), Korvane::Content::CarDesigns().front().diskColor, "disk");
}

TEST_F(CarColorSetterTest, EveryCarHasEveryColouredPartSoTheEditorWorksOnAll) {
    // The counts catch a design whose template leaves a part out of the setter's lists, where a
    // colour change would pass over it.
    for (const auto& design : Korvane::Content::CarDesigns()) {
        CarColorSetter& setter = NewCar(Korvane::Content::CarTemplateName(design));
        EXPECT_EQ(setter.Bodies.size(), 1u) << design.codename;
        EXPECT_EQ(setter.Glasses.size(), 1u) << design.codename;
        EXPECT_EQ(setter.Spoilers.size(), 1u) << design.codename;
        EXPECT_EQ(setter.Disks.size(), 4u) << design.codename;
        EXPECT_EQ(setter.Tires.size(), 4u) << design.codename;
        EXPECT_EQ(setter.EngineParticles.size(), 2u) << design.codename;
        // Green is set directly and read back, so this check doesn't depend on saved data.
        setter.SetDisksColor({0, 1, 0, 1});
        ExpectColor(*setter.DiskColor(), {0, 1, 0, 1}, design.codename);
    }
}

} // namespace
