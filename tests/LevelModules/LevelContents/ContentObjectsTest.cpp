/*
 * Puts single content objects through being hit or being left behind, and checks where they end up
 * and when they go. The tests build objects from templates or by hand, call a destroy method or
 * move the observer, and read positions back in the anchor's coordinates. A hit moves an object to
 * kOutOfSightY without destroying it, so position and lifetime are checked apart. Time is counted
 * in frames, 60 to the second.
 */
#include "Characters/SplineRacer.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/LevelContents/Ground.h"
#include "LevelModules/LevelContents/Room.h"
#include "LevelModules/TrackContentDetector.h"

using namespace ContentTestSupport;
using namespace Korvane::LevelModules::LevelContents;

namespace {

class ContentObjects : public ContentWorld {
protected:
    // The template must carry Kind on the object Instantiate returns, because the component is
    // dereferenced straight away.
    template <class Kind>
    Kind& Place(const char* templateName, MathUtils::Vector3d pos) {
        Engine::GameObject* go = Engine::Instantiate(templateName);
        auto& obj = *go->GetComponent<Kind>();
        obj.CoordsGoComponent()->SetCoords(coords);
        obj.CoordsGoComponent()->SetPosInCoords(pos);
        return obj;
    }
};

TEST_F(ContentObjects, AHitCrystalVanishesAndLeavesABurstRidingWithTheCar) {
    auto& car = Engine::GameObject::Create("Car").AddComponent<Korvane::Characters::SplineRacer>();
    car.transform().SetPosition({3, 0, 40});
    Engine::GameObject& detector = Engine::GameObject::Create("Detector");
    car.contentDetector = &detector.AddComponent<Korvane::LevelModules::TrackContentDetector>();
    detector.transform().SetParent(&car.transform(), false);
    // With the car at (3, 0, 40) this offset puts the detector at (3, 0.5, 41), the place where
    // the burst is expected.
    detector.transform().SetLocalPosition({0, 0.5f, 1});

    auto& crystal = Place<Crystal>(kCrystal, {0, 0, 41});
    crystal.DestroyCrystal(&car);
    EXPECT_EQ(crystal.CoordsGoComponent()->PosInCoords(), MathUtils::Vector3d(0, LevelContentObj::kOutOfSightY, 0));
    EXPECT_FALSE(crystal.destroyed()); // its plan destroys it
    Engine::Transform* burst = car.transform().Find(kBurst);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), glm::vec3(3, 0.5f, 41));
    car.transform().SetPosition({3, 0, 60});
    EXPECT_EQ(burst->position(), glm::vec3(3, 0.5f, 61)); // it rides along
    Frames(180); // its timer starts with the next frame
    EXPECT_NE(car.transform().Find(kBurst), nullptr);
    Frames(2); // 3 s of game time
    EXPECT_EQ(car.transform().Find(kBurst), nullptr);
}

TEST_F(ContentObjects, HitPillarsAndRoomsGoOutOfSight) {
    auto& pillar = Place<Pillar>(kPillar, {14, 0, 80});
    pillar.DestroyPillar(nullptr);
    EXPECT_EQ(pillar.CoordsGoComponent()->PosInCoords().y, LevelContentObj::kOutOfSightY);

    Engine::GameObject& roomObject = Engine::GameObject::Create("Room");
    auto& room = roomObject.AddComponent<Room>();
    // Linked by hand, as this room does not come from a template.
    room.coordsGoComponent = &roomObject.AddComponent<CoordinatesAnchor::CoordsTr>();
    room.CoordsGoComponent()->SetPosInCoords({0, 0, 5});
    room.DestroyRoom(nullptr);
    EXPECT_EQ(room.CoordsGoComponent()->PosInCoords(), MathUtils::Vector3d(0, LevelContentObj::kOutOfSightY, 0));
}

TEST_F(ContentObjects, GroundFarBehindTheObserverSinksAndGoesTenSecondsLater) {
    Engine::GameObject& observer = Engine::GameObject::Create("Observer");
    coords->Observer = &observer.transform();
    Engine::GameObject& go = Engine::GameObject::Create("Ground");
    auto& ground = go.AddComponent<Ground>();
    ground.coordsGoComponent = &go.AddComponent<CoordinatesAnchor::CoordsTr>();
    ground.CoordsGoComponent()->SetCoords(coords);
    ground.CoordsGoComponent()->SetPosInCoords({0, 0, 0});
    observer.transform().SetPosition({0, 0, 100});
    Frames(30);
    EXPECT_FALSE(ground.IsOutro()); // exactly 100 behind is not past the threshold
    // Half a unit past 100 starts the outro, and one second of frames then takes the ground down
    // 10 units.
    observer.transform().SetPosition({0, 0, 100.5f});
    Frames(60);
    EXPECT_TRUE(ground.IsOutro());
    EXPECT_NEAR(ground.CoordsGoComponent()->PosInCoords().y, -10.0, 1e-6);
    observer.transform().SetPosition({0, 0, 0}); // coming back does not stop it
    // The Ref turns false when the object is destroyed, so it can still be asked when go no longer
    // refers to anything.
    Engine::Ref<Engine::GameObject> alive(go);
    // 60 + 539 frames make 599, one short of ten seconds; the two below pass it.
    Frames(60 * 9 - 1);
    EXPECT_TRUE(alive);
    Frames(2);
    EXPECT_FALSE(alive);
}

} // namespace
