/*
 * Tests how a coordinate system shifts the scene to keep the observer near the origin, and how
 * placed objects follow. A scene position is the position in the system plus the current offset.
 * When the observer is beyond the threshold, its floored position is subtracted from the offset on
 * the tested axes, and OnCoordsTranslated makes each subscribed CoordsTr move. Positions in the
 * system must come out unchanged.
 */
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

using CoordinatesAnchor::CoordsSystem;
using CoordinatesAnchor::CoordsTr;
using MathUtils::Vector3d;

namespace {

class CoordsSystemTest : public TestSupport::WorldFixture {
protected:
    // The level's system: 2000 units, horizontal axes only.
    std::shared_ptr<CoordsSystem> coords = std::make_shared<CoordsSystem>(2000.0f, true, false, true);

    // The system has to be set before the position, because the conversion to a scene position
    // uses that system's offset. The object belongs to the world, and the reference is good only
    // until it is destroyed.
    CoordsTr& Place(const Vector3d& pos) {
        auto& go = Engine::GameObject::Create("placed");
        auto& tr = go.AddComponent<CoordsTr>();
        tr.SetCoords(coords);
        tr.SetPosInCoords(pos);
        return tr;
    }
};

struct RecentreCase {
    std::string name;
    glm::vec3 observer;
    Vector3d offset; // after the test
};

class Recentre : public CoordsSystemTest, public ::testing::WithParamInterface<RecentreCase> {};

} // namespace

TEST_P(Recentre, ShiftsByTheObserversWholeUnitsOnTheTestedAxes) {
    const RecentreCase& c = GetParam();
    int raised = 0;
    coords->OnCoordsTranslated.Subscribe([&] { ++raised; });
    coords->CheckObserverPos(c.observer);
    EXPECT_EQ(coords->Offset(), c.offset);
    // An observer within the threshold must raise no event at all, not one with a zero shift.
    EXPECT_EQ(raised, c.offset == Vector3d::zero ? 0 : 1);
}

// Distance is measured over the tested axes together: 1500 and 1500 give about 2121, beyond 2000,
// though neither is alone, while 1000 and 1000 give about 1414. The comparison is strict, so
// exactly 2000 stays. Flooring goes downwards, so -2500.5 becomes -2501 and the offset 2501.
INSTANTIATE_TEST_SUITE_P(
    Examples, Recentre,
    ::testing::Values(RecentreCase{"FarHorizontally", {1500, 900, 1500}, {-1500, 0, -1500}},
                      RecentreCase{"HeightIsIgnored", {1000, 5000, 1000}, {0, 0, 0}},
                      RecentreCase{"NegativeFloors", {-2500.5f, 0, 0}, {2501, 0, 0}},
                      RecentreCase{"ExactlyAtTheThreshold", {2000, 0, 0}, {0, 0, 0}},
                      RecentreCase{"JustBeyondIt", {0, 0, 2000.001f}, {0, 0, -2000}}),
    [](const ::testing::TestParamInfo<RecentreCase>& info) { return info.param.name; });

TEST_F(CoordsSystemTest, PlacedObjectsMoveButKeepTheirPositionInTheSystem) {
    CoordsTr& near = Place({1500.25, 900, 1500});
    CoordsTr& far = Place({-300, 12, 7000.5});
    // The observer floors to 1500 on x and z, so 1500.25 lands at 0.25 and -300 at -1800. The
    // fractions are exact in binary, which allows the comparisons without a tolerance.
    coords->CheckObserverPos({1500.7f, 900, 1500.2f});
    EXPECT_EQ(near.transform().position(), glm::vec3(0.25f, 900, 0));
    EXPECT_EQ(far.transform().position(), glm::vec3(-1800, 12, 5500.5f));
    EXPECT_EQ(near.PosInCoords(), Vector3d(1500.25, 900, 1500));
    EXPECT_EQ(far.PosInCoords(), Vector3d(-300, 12, 7000.5));
}

TEST_F(CoordsSystemTest, AnObjectAtTheObserversPlaceLandsWithinOneUnit) {
    CoordsTr& atObserver = Place({-2500.5, 0, 0});
    coords->CheckObserverPos(atObserver.transform().position());
    EXPECT_EQ(atObserver.transform().position(), glm::vec3(0.5f, 0, 0));
    // New placements use the new offset.
    EXPECT_EQ(Place({-2500.5, 3, 1}).transform().position(), glm::vec3(0.5f, 3, 1));
    // The system's own origin appears in the scene exactly at the offset.
    EXPECT_EQ(coords->CoordsPosToScene({0, 0, 0}), glm::vec3(2501, 0, 0));
}

TEST_F(CoordsSystemTest, FollowsTheObserverUntilItIsDestroyed) {
    auto& observer = Engine::GameObject::Create("observer");
    coords->Observer = &observer.transform();
    observer.transform().SetPosition({0, 0, 2500});
    coords->CheckObserverPos();
    EXPECT_EQ(coords->Offset(), Vector3d(0, 0, -2500));
    // The observer is put beyond the threshold again before it is destroyed. If its last position
    // were still used, the offset would become -5000.
    observer.transform().SetPosition({0, 0, 2500});
    Engine::DestroyImmediate(observer);
    coords->CheckObserverPos();
    EXPECT_EQ(coords->Offset(), Vector3d(0, 0, -2500));
    coords->Observer = nullptr;
    coords->CheckObserverPos();
}

TEST_F(CoordsSystemTest, ZeroThresholdFallsBackTo3000WithAnError) {
    std::vector<std::string> errors;
    Engine::Log::SetEcho(false);
    // The listener is added before the system is built because the constructor itself reports the
    // error. It refers to a local vector, so it must be removed before the test ends.
    const int id = Engine::Log::AddListener([&](Engine::LogLevel level, const std::string& m) {
        if (level == Engine::LogLevel::Error) errors.push_back(m);
    });
    CoordsSystem system(0.0f, true, true, true);
    Engine::Log::RemoveListener(id);
    // The echo setting is shared by the whole process, so it is put back for later tests.
    Engine::Log::SetEcho(true);
    EXPECT_EQ(system.maxDistance, 3000.0f);
    EXPECT_EQ(errors, std::vector<std::string>{"Trying to create Coords with zero distance threshold"});
    // 2999 is just inside the fallback distance, so a threshold still at zero would show up as a
    // shift.
    system.CheckObserverPos({2999, 0, 0});
    EXPECT_EQ(system.Offset(), Vector3d::zero);
}

TEST_F(CoordsSystemTest, SettingCoordsMovesTheSubscription) {
    CoordsTr& tr = Place({10, 0, 10});
    tr.SetCoords(coords); // the same system twice: still one subscription
    EXPECT_EQ(coords->OnCoordsTranslated.HandlerCount(), 1u);

    auto other = std::make_shared<CoordsSystem>(100.0f, true, true, true);
    tr.SetCoords(other);
    EXPECT_EQ(coords->OnCoordsTranslated.HandlerCount(), 0u);
    EXPECT_EQ(other->OnCoordsTranslated.HandlerCount(), 1u);
    // The new system has a threshold of 100, so 150 shifts it and z goes from 10 to -140.
    other->CheckObserverPos({0, 0, 150});
    EXPECT_EQ(tr.transform().position(), glm::vec3(10, 0, -140));

    tr.SetCoords(nullptr);
    EXPECT_EQ(other->OnCoordsTranslated.HandlerCount(), 0u);
}

TEST_F(CoordsSystemTest, DestroyedObjectsUnsubscribeAndOnlyStore) {
    CoordsTr& tr = Place({5, 5, 5});
    const Engine::Ref<CoordsTr> ref(tr);
    // Destroying at once, without waiting for a frame, lets the next lines check the subscription
    // straight away.
    Engine::DestroyImmediate(tr.gameObject());
    EXPECT_EQ(coords->OnCoordsTranslated.HandlerCount(), 0u);
    EXPECT_FALSE(ref);
    coords->CheckObserverPos({3000, 0, 0}); // nobody left to move
    EXPECT_EQ(coords->Offset(), Vector3d(-3000, 0, 0));
}

TEST_F(CoordsSystemTest, RotationIsTheWorldRotationAndUntouchedByARecentre) {
    CoordsTr& tr = Place({0, 0, 0});
    const glm::quat turn = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    tr.SetRotationInCoords(turn);
    coords->CheckObserverPos({4000, 0, 0});
    // Exact equality is right here, as a shift has no reason to recompute the rotation.
    EXPECT_EQ(tr.RotationInCoords(), turn);
    EXPECT_EQ(tr.transform().position(), glm::vec3(-4000, 0, 0));
}
