/*
 * Lets the default car template meet crystals and pillars through its own detector. The objects
 * share the car's coordinate system and are added to the content manager, DriveTo steps the car
 * along the centre line, and each detect event appends the name of the touched object to a list
 * that the tests compare.
 */
#include "Characters/SplineCar.h"

#include "Content/Content.h"
#include "Content/Themes.h"
#include "Effects/DisplaceEffect.h"
#include "Engine/Core/Object.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/TrackContentDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ContentTestSupport;
using Korvane::Characters::SplineCar;
using Korvane::LevelModules::LevelContents::LevelContentObj;

namespace {

class SplineRacerContent : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Korvane::Content::RegisterAll();
        manager = &Engine::GameObject::Create("Content").AddComponent<Korvane::LevelModules::LevelContentManager>();
        car = Engine::Instantiate(Korvane::Content::kDefaultCarTemplate)->GetComponent<SplineCar>();
        car->CoordsGoComponent()->SetCoords(coords);
        car->SetContentManager(manager);
        // Without a track and a player the ride writes no position, which leaves the root to
        // DriveTo.
        car->Init(nullptr, nullptr, nullptr);
        car->ContentDetector()->OnDetectEvent.Subscribe(
            [this](LevelContentObj& obj) { seen.push_back(obj.gameObject().name()); });
    }

    void Crystal(const char* name, MathUtils::Vector3d pos) { Place(kCrystal, name, pos); }
    void Pillar(const char* name, MathUtils::Vector3d pos) { Place(kPillar, name, pos); }

    void Place(const char* kind, const char* name, MathUtils::Vector3d pos) {
        Engine::GameObject* go = Engine::Instantiate(kind);
        go->SetName(name);
        auto& obj = *go->GetComponent<LevelContentObj>();
        obj.CoordsGoComponent()->SetCoords(coords);
        obj.CoordsGoComponent()->SetPosInCoords(pos);
        manager->AddObj(obj);
    }

    // Drives the car's root along the centre line at 30 units a second.
    void DriveTo(double z) {
        // A goal at or behind the car runs no frame. The last step is cut short, so the car ends
        // exactly at z.
        for (double at = car->CoordsGoComponent()->PosInCoords().z; at < z;) {
            at = std::min(z, at + 0.5);
            car->CoordsGoComponent()->SetPosInCoords({0, 0, at});
            Frames(1);
        }
    }

    // What was touched, each run of reports of one object once (nothing hides it without a judge).
    std::vector<std::string> Touched() const {
        std::vector<std::string> out = seen;
        // Only neighbouring repeats are merged: a, a, b, a becomes a, b, a, so an object touched
        // again after another one shows up twice.
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    SplineCar* car = nullptr;
    std::vector<std::string> seen;
};

TEST_F(SplineRacerContent, TheRegisterAndThePathReachTheCarsDetector) {
    auto* detector = car->ContentDetector();
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->ContentManager(), manager);
    EXPECT_EQ(detector->coordsTr.get(), car->CoordsGoComponent());
    // The detector has to hang under the sliding body. Under the root it would stay in the middle
    // lane whatever the slide offset.
    EXPECT_TRUE(detector->transform().IsChildOf(*car->modelContainer));
}

TEST_F(SplineRacerContent, TheCarCollectsInTheLaneItSlidTo) {
    Crystal("middle", {0, 0, 30});
    Crystal("right", {14, 0, 30});
    Crystal("left", {-14, 0, 60});
    DriveTo(5);
    seen.clear();
    // From z = 5 the slide has 25 units, or 50 frames, to reach the right lane before the two
    // objects at z = 30.
    car->SetSlideOffset(14);
    DriveTo(45);
    EXPECT_EQ(Touched(), std::vector<std::string>{"right"});
    car->SetSlideOffset(-14);
    DriveTo(75);
    EXPECT_EQ(Touched(), (std::vector<std::string>{"right", "left"}));
}

TEST_F(SplineRacerContent, APillarBlowsTheBodyApartAndACrystalDoesNot) {
    auto* effect = car->DisplaceEffectObj();
    ASSERT_NE(effect, nullptr);
    effect->dispSpectrumThreshold = 100; // no music here
    Crystal("gem", {0, 0, 30});
    DriveTo(40);
    EXPECT_EQ(Touched(), std::vector<std::string>{"gem"});
    // Read between the two objects, so that the rise checked at the end belongs to the column.
    EXPECT_FLOAT_EQ(effect->DispCoeff(), 0.0f);
    Pillar("column", {0, 0, 60});
    DriveTo(70);
    EXPECT_EQ(Touched(), (std::vector<std::string>{"gem", "column"}));
    EXPECT_GT(effect->DispCoeff(), 0.0f);
}

} // namespace
