/*
 * Lets the self-driving demo steer the car past placed crystals and pillars, and judges it by the
 * names of the objects the car touched and by the slide offset it ends with. The fixture builds
 * the car, the content manager and the controls by hand. A test then drives up to speed, places
 * objects ahead, drives past them and reads the results. Objects and car share one set of coords,
 * so the distances in a test can be compared directly.
 */
#include "UI/Modules/SplineCarModules/TapsAutopilot.h"

#include "Characters/SplineCar.h"
#include "Constants/PrefsConstants.h"
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Core/Object.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/TrackContentDetector.h"
#include "Support/TempHome.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace ContentTestSupport;
using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Characters::SplineCar;
using Korvane::LevelModules::LevelContents::LevelContentObj;

namespace {

// The level's car, register and steering with the self-driving demo switched on; the car is driven
// along the centre line at 30 units a second, as the music would carry it.
class Autoplay : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Korvane::Content::RegisterAll();
        ControlUI::SetAutoplay(true);
        manager = &Engine::GameObject::Create("Content").AddComponent<Korvane::LevelModules::LevelContentManager>();
        car = Engine::Instantiate(Korvane::Content::kDefaultCarTemplate)->GetComponent<SplineCar>();
        car->CoordsGoComponent()->SetCoords(coords);
        car->SetContentManager(manager);
        car->Init(nullptr, nullptr, nullptr);
        // Objects are recorded by name in a set, so touching one twice counts once and the order
        // of touching is not kept.
        car->ContentDetector()->OnDetectEvent.Subscribe(
            [this](LevelContentObj& obj) { touched.insert(obj.gameObject().name()); });

        // The two controls point at each other, so both have to exist before either can be linked;
        // the links are made inside the construction bracket, before a frame has run.
        Engine::World::Get().BeginConstruction();
        auto& root = Engine::GameObject::Create("Controls");
        ui = &root.AddComponent<ControlUI>();
        auto& tapsGo = Engine::GameObject::Create("Taps");
        tapsGo.transform().SetParent(&root.transform(), false);
        taps = &tapsGo.AddComponent<TapsJoystickControl>();
        taps->controlUI = ui;
        tapsGo.SetActive(false);
        ui->tapsControl = taps;
        ui->SetCar(car);
        Engine::World::Get().EndConstruction();
    }
    void TearDown() override {
        // The switch is static and would outlive this fixture, so it is turned off for the tests
        // that run later in the same process.
        ControlUI::SetAutoplay(false);
        ContentWorld::TearDown();
    }

    // Puts a named object at pos, where x is sideways and z is along the track. The coords are set
    // before the position, which is measured in them, and the manager gets the object once it is
    // in place.
    void Place(const char* templateName, const char* name, MathUtils::Vector3d pos) {
        Engine::GameObject* go = Engine::Instantiate(templateName);
        go->SetName(name);
        auto& obj = *go->GetComponent<LevelContentObj>();
        obj.CoordsGoComponent()->SetCoords(coords);
        obj.CoordsGoComponent()->SetPosInCoords(pos);
        manager->AddObj(obj);
    }

    // Moves half a unit a frame, so 30 units a second takes 60 frames. The last step is cut to end
    // exactly on z, and a z already passed runs no frame. x is written as 0 throughout: sidesteps
    // come from the taps control, not from here.
    void DriveTo(double z) {
        for (double at = car->CoordsGoComponent()->PosInCoords().z; at < z;) {
            at = std::min(z, at + 0.5);
            car->CoordsGoComponent()->SetPosInCoords({0, 0, at});
            Frames(1);
        }
    }

    TestSupport::TempHome home;
    SplineCar* car = nullptr;
    ControlUI* ui = nullptr;
    TapsJoystickControl* taps = nullptr;
    std::set<std::string> touched;
};

TEST_F(Autoplay, TapsWhateverThePreference) {
    Engine::PlayerPrefs::SetString(Korvane::Constants::PrefsConstants::prefs_control_current,
                                   Korvane::Constants::PrefsConstants::prefs_control_accel);
    Frames(1);
    EXPECT_EQ(ui->ActiveControl(), taps);
    ASSERT_NE(taps->GetComponent<TapsAutopilot>(), nullptr);
    EXPECT_EQ(taps->GetComponent<TapsAutopilot>()->taps.get(), taps);
}

// From z 30 the crystals are 60, 60 and 50 units apart, about two seconds each. The run ends 30
// units past the last one, by when the offset must be exactly back at the centre.
TEST_F(Autoplay, StepsTowardsTheComingCrystals) {
    DriveTo(30); // up to speed
    Place(kCrystal, "right", {14, 0, 90});
    Place(kCrystal, "left", {-14, 0, 150});
    Place(kCrystal, "middle", {0, 0, 200});
    DriveTo(230);
    EXPECT_EQ(touched, (std::set<std::string>{"right", "left", "middle"}));
    EXPECT_EQ(taps->CurrSlideOffset(), 0.0f);
}

// Either side will do: the test asks only that the car is off the centre and touched nothing.
TEST_F(Autoplay, StepsAwayFromAComingPillar) {
    DriveTo(30);
    Place(kPillar, "pillar", {0, 0, 90});
    DriveTo(120);
    EXPECT_TRUE(touched.empty());
    EXPECT_NE(taps->CurrSlideOffset(), 0.0f);
}

// Passing on the left would also miss the pillar but lose the crystal; comparing the whole set
// rules out both mistakes.
TEST_F(Autoplay, APillarBesideACrystalIsPassedOnTheCrystalsSide) {
    DriveTo(30);
    Place(kCrystal, "crystal", {14, 0, 90});
    Place(kPillar, "pillar", {0, 0, 90});
    DriveTo(120);
    EXPECT_EQ(touched, std::set<std::string>{"crystal"});
}

} // namespace
