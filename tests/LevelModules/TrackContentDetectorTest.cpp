/*
 * Drives a car along the z axis of a coordinate system and checks which content objects the
 * detector attached to it reports in a frame. The fixture hangs the detector on a child of the car
 * and collects the reported names in a list, which DriveTo clears, refills by running one frame,
 * and returns. The detector sweeps on from the position it remembers, so the DriveTo calls earlier
 * in a test decide where the next sweep starts.
 */
#include "Engine/Core/Object.h"
#include "Engine/Physics/BoxCollider.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/TrackContentDetector.h"

using namespace ContentTestSupport;
using Korvane::LevelModules::TrackContentDetector;
using Korvane::LevelModules::LevelContents::LevelContentObj;

namespace {

class TrackContentDetectorTest : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Engine::GameObject& carObject = Engine::GameObject::Create("Car");
        car = &carObject.AddComponent<CoordinatesAnchor::CoordsTr>();
        car->SetCoords(coords);
        // The detector sits on a child, not on the car itself, so that a test can slide it
        // sideways while the car's own coordinates stay on the centre line.
        Engine::GameObject& body = Engine::GameObject::Create("Detector");
        body.transform().SetParent(&carObject.transform(), false);
        detector = &body.AddComponent<TrackContentDetector>();
        detector->coordsTr = car;
        detector->radius = 1;
        detector->mask = Engine::Physics::LayerBit(kContentLayer);
        detector->OnDetectEvent.Subscribe([this](LevelContentObj& obj) { seen.push_back(Name(obj)); });
    }

    std::string Name(const LevelContentObj& obj) const { return obj.gameObject().name(); }

    LevelContentObj& At(const char* name, MathUtils::Vector3d pos, int layer = kContentLayer) {
        Engine::GameObject* go = Engine::Instantiate(kCrystal);
        go->SetName(name);
        go->SetLayer(layer);
        auto& obj = *go->GetComponent<LevelContentObj>();
        obj.CoordsGoComponent()->SetCoords(coords);
        obj.CoordsGoComponent()->SetPosInCoords(pos);
        return obj;
    }

    // The car at z, then one frame; returns what that frame reported.
    std::vector<std::string> DriveTo(double z, double x = 0) {
        seen.clear();
        car->SetPosInCoords({x, 0, z});
        coords->CheckObserverPos();
        Frames(1);
        return seen;
    }

    CoordinatesAnchor::CoordsTr* car = nullptr;
    TrackContentDetector* detector = nullptr;
    std::vector<std::string> seen;
};

using Names = std::vector<std::string>;

TEST_F(TrackContentDetectorTest, SweepsTheStretchSinceTheLastFrameAndOneFrameAhead) {
    At("ahead", {0, 0, 10.5});
    // Two controls at the same z as the expected hit: one is 5 units off the path against a radius
    // of 1, the other is on a layer outside the detector's mask.
    At("otherLane", {5, 0, 10.5});
    At("otherLayer", {0, 0, 10.5}, 0);
    DriveTo(6); // the first sweep starts at the origin
    seen.clear();
    EXPECT_EQ(DriveTo(7), Names{});        // capsule 6..8: 2.5 from the crystal's centre
    EXPECT_EQ(DriveTo(8), Names{"ahead"}); // capsule 7..9, extrapolated by one frame
    EXPECT_EQ(DriveTo(9), Names{"ahead"}); // nothing stops a second report but the judge hiding it
}

TEST_F(TrackContentDetectorTest, TheFirstSweepReachesFromTheOrigin) {
    At("early", {0, 0, 20});
    At("beyond", {0, 0, 120});
    EXPECT_EQ(DriveTo(50), Names{"early"}); // 0 .. 100
}

TEST_F(TrackContentDetectorTest, TheDetectorsOffsetOnTheCarMovesTheSweep) {
    At("middle", {0, 0, 30});
    At("right", {14, 0, 30});
    detector->transform().SetLocalPosition({14, 0, 0}); // the body slid into the right lane
    // Moves the remembered position up to 25, so the sweep under test covers 25..33 and not the
    // whole way from the origin.
    DriveTo(25);
    EXPECT_EQ(DriveTo(29), Names{"right"});
}

TEST_F(TrackContentDetectorTest, EachColliderReportsItsObjectInOrder) {
    LevelContentObj& twice = At("twice", {0, 0, 30});
    auto& second = twice.gameObject().AddComponent<Engine::BoxCollider>();
    second.isTrigger = true;
    second.center = {0, 0, 2};
    // At z = 31 this lies between the two colliders of "twice", at 30 and 32, yet it is expected
    // last, so the order of reports is not by distance.
    At("after", {0, 0, 31});
    DriveTo(25);
    EXPECT_EQ(DriveTo(29), (Names{"twice", "twice", "after"}));
}

TEST_F(TrackContentDetectorTest, ARecentringKeepsTheSweepOnTheCarsPath) {
    coords->maxDistance = 100;
    coords->Observer = &car->transform();
    At("decoy", {0, 0, 160.5}); // where a sweep from a stale scene position would reach
    At("target", {0, 0, 125.5});
    DriveTo(90);
    EXPECT_EQ(DriveTo(100), Names{});
    EXPECT_EQ(DriveTo(110), Names{}); // re-centred here: the car is now near the scene origin
    EXPECT_NE(coords->Offset(), MathUtils::Vector3d());
    EXPECT_EQ(DriveTo(120), Names{"target"}); // capsule 110..130
    EXPECT_EQ(DriveTo(140), (Names{"decoy", "target"})); // in the order the colliders were made
}

TEST_F(TrackContentDetectorTest, WithoutACoordinateSystemNothingIsSwept) {
    // The crystal is within the radius of a car at 0, so the empty result comes from the missing
    // coordinate system and not from distance.
    At("ahead", {0, 0, 1});
    car->SetCoords(nullptr);
    EXPECT_EQ(DriveTo(0), Names{});
    EXPECT_EQ(detector->lastPos, MathUtils::Vector3d());
}

} // namespace
