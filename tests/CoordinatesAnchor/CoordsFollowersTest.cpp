#include "CoordinatesAnchor/CoordsObserverCamFollower.h"
#include "CoordinatesAnchor/CoordsTrInv.h"
#include "CoordinatesAnchor/HardFollow.h"
#include "CoordinatesAnchor/HardFollowCoords.h"

#include "Engine/Core/Object.h"
#include "Support/WorldFixture.h"

#include <memory>

using CoordinatesAnchor::CoordsSystem;
using CoordinatesAnchor::CoordsTr;
using CoordinatesAnchor::CoordsTrInv;
using MathUtils::Vector3d;

namespace {

class CoordsFollowers : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<CoordsSystem> coords = std::make_shared<CoordsSystem>(2000.0f, true, false, true);
};

} // namespace

TEST_F(CoordsFollowers, InverseObjectReadsItsPositionBackFromTheScene) {
    auto& go = Engine::GameObject::Create("camera rig");
    auto& inv = go.AddComponent<CoordsTrInv>();
    inv.SetCoords(coords);
    coords->CheckObserverPos({2500, 0, 0}); // offset (-2500, 0, 0)
    go.transform().SetPosition({10, 1, 2}); // moved by something else
    Frames(1);
    EXPECT_EQ(inv.PosInCoords(), Vector3d(2510, 1, 2));
    // On a re-centring it is moved like any placed object.
    coords->CheckObserverPos({0, 0, -2100.5f});
    EXPECT_EQ(go.transform().position(), glm::vec3(10, 1, 2103));
    Frames(1);
    EXPECT_EQ(inv.PosInCoords(), Vector3d(2510, 1, 2));
}

TEST_F(CoordsFollowers, HardFollowCopiesThePositionInTheChosenPass) {
    auto& target = Engine::GameObject::Create("target");
    auto& follower = Engine::GameObject::Create("follower");
    auto& follow = follower.AddComponent<HardFollow>();
    follower.transform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
    Frames(1); // no target yet: stays
    EXPECT_EQ(follower.transform().position(), glm::vec3(0));

    follow.target = &target.transform();
    target.transform().SetPosition({4, 5, 6});
    Frames(1);
    EXPECT_EQ(follower.transform().position(), glm::vec3(4, 5, 6));
    EXPECT_EQ(follower.transform().rotation(), glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));

    // In the late pass it sees what the normal pass did to the target.
    struct Mover : Engine::Component {
        void Update() override { transform().SetPosition(transform().position() + glm::vec3(1, 0, 0)); }
    };
    target.AddComponent<Mover>();
    follow.UseLateUpdate = true;
    Frames(1);
    EXPECT_EQ(follower.transform().position(), target.transform().position());
}

TEST_F(CoordsFollowers, HardFollowCoordsKeepsAnOffsetInTheSystem) {
    auto& leaderGo = Engine::GameObject::Create("leader");
    auto& leader = leaderGo.AddComponent<CoordsTr>();
    leader.SetCoords(coords);
    auto& followerGo = Engine::GameObject::Create("follower");
    auto& follower = followerGo.AddComponent<CoordsTr>();
    follower.SetCoords(coords);
    auto& follow = followerGo.AddComponent<HardFollowCoords>();
    follow.offset = {0, -3, 100};
    Frames(1); // references unset: nothing happens
    EXPECT_EQ(follower.PosInCoords(), Vector3d::zero);

    follow.coordsGo = &follower;
    follow.target = &leader;
    leader.SetPosInCoords({5000, 10, 9000});
    coords->CheckObserverPos({5000, 10, 9000});
    Frames(1);
    EXPECT_EQ(follower.PosInCoords(), Vector3d(5000, 7, 9100));
    EXPECT_EQ(followerGo.transform().position(), glm::vec3(0, 7, 100));
}

TEST_F(CoordsFollowers, ObserverFindsACameraThenFollowsIt) {
    auto& observerGo = Engine::GameObject::Create("observer");
    auto& observer = observerGo.AddComponent<CoordsTrInv>();
    observer.SetCoords(coords);
    auto& follower = observerGo.AddComponent<CoordinatesAnchor::CoordsObserverCamFollower>();
    follower.SetCoordsTrObj(&observer);
    coords->Observer = &observerGo.transform();

    Frames(1); // no camera at all: nothing to follow
    EXPECT_EQ(follower.Target(), nullptr);

    auto& camGo = Engine::GameObject::Create("camera");
    auto& camera = camGo.AddComponent<Engine::Camera>();
    camGo.transform().SetPosition({2600, 40, 0});
    Frames(1); // found, not followed yet
    EXPECT_EQ(follower.Target(), &camera);
    EXPECT_EQ(observerGo.transform().position(), glm::vec3(0));

    Frames(1);
    EXPECT_EQ(observerGo.transform().position(), glm::vec3(2600, 40, 0));
    // The level then re-centres on the observer, once its position in the system has been read
    // back (a frame later here, where the reader runs before the follower).
    Frames(1);
    coords->CheckObserverPos();
    EXPECT_EQ(observerGo.transform().position(), glm::vec3(0, 40, 0));

    // A disabled camera is replaced by the first enabled one.
    auto& other = Engine::GameObject::Create("other").AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(follower.Target(), &other);
}
