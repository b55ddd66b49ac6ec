#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/WorldFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>

using namespace Engine;

namespace {

constexpr double kStep = 0.02; // the fixed step; one frame of this length runs exactly one step

// Runs a callback in each physics step, as game components do.
struct EachStep : Component {
    std::function<void()> action;
    void FixedUpdate() override {
        if (action) action();
    }
};

class RigidbodyTest : public TestSupport::WorldFixture {
protected:
    static Rigidbody& Ball(glm::vec3 position, float radius = 0.5f) {
        GameObject& go = GameObject::Create("ball");
        go.transform().SetPosition(position);
        go.AddComponent<SphereCollider>().radius = radius;
        return go.AddComponent<Rigidbody>();
    }
    static void Steps(int n) { Frames(n, kStep); }
};

TEST_F(RigidbodyTest, FallsUnderGravityStepByStep) {
    Rigidbody& ball = Ball({0, 100, 0});
    Steps(50);
    // Semi-implicit Euler: after n steps the fall is g·dt²·n(n+1)/2.
    const double fall = 9.81 * kStep * kStep * 50 * 51 / 2;
    EXPECT_NEAR(ball.transform().position().y, 100 - fall, 1e-3);
    EXPECT_NEAR(ball.velocity().y, -9.81 * kStep * 50, 1e-3);
}

TEST_F(RigidbodyTest, ForcesScaleWithMassAndModes) {
    struct Case {
        ForceMode mode;
        bool everyStep;
        float expectedVelocity; // after 50 steps (1 s), mass 2, force 10 along x
    };
    const Case cases[] = {
        {ForceMode::Force, true, 5.0f},
        {ForceMode::Acceleration, true, 10.0f},
        {ForceMode::Impulse, false, 5.0f},
        {ForceMode::VelocityChange, false, 10.0f},
    };
    for (const Case& c : cases) {
        World::Get().Reset();
        Rigidbody& ball = Ball({0, 0, 0});
        ball.mass = 2;
        ball.useGravity = false;
        auto& push = ball.gameObject().AddComponent<EachStep>();
        bool pushed = false;
        push.action = [&] {
            if (c.everyStep || !pushed) ball.AddForce({10, 0, 0}, c.mode);
            pushed = true;
        };
        Steps(50);
        EXPECT_NEAR(ball.velocity().x, c.expectedVelocity, 1e-3) << static_cast<int>(c.mode);
        EXPECT_NEAR(ball.velocity().y, 0, 1e-6);
    }
}

TEST_F(RigidbodyTest, DragTakesItsShareOfTheVelocityEachStep) {
    Rigidbody& ball = Ball({0, 0, 0});
    ball.useGravity = false;
    ball.drag = 2;
    ball.angularDrag = 5;
    ball.SetVelocity({10, 0, 0});
    ball.SetAngularVelocity({0, 4, 0});
    Steps(10);
    EXPECT_NEAR(ball.velocity().x, 10 * std::pow(1 - 2 * kStep, 10), 1e-4);
    EXPECT_NEAR(ball.angularVelocity().y, 4 * std::pow(1 - 5 * kStep, 10), 1e-4);
}

TEST_F(RigidbodyTest, TorqueTurnsTheBodyAboutWorldOrOwnAxes) {
    Rigidbody& world = Ball({0, 0, 0});
    Rigidbody& own = Ball({5, 0, 0});
    for (Rigidbody* b : {&world, &own}) {
        b->useGravity = false;
        b->angularDrag = 0;
    }
    // The second ball lies on its side: its own y is the world's x.
    own.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    Steps(1); // bodies take their inertia in their first step
    world.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    own.AddRelativeTorque({0, 1, 0}, ForceMode::VelocityChange);
    Steps(25);
    EXPECT_NEAR(world.angularVelocity().y, 1, 1e-4);
    glm::vec3 w = own.angularVelocity();
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    // Half a second at 1 rad/s.
    float angle = glm::angle(world.transform().rotation());
    EXPECT_NEAR(angle, 0.5f, 1e-3);
}

TEST_F(RigidbodyTest, RestsOnSolidCollidersAndFallsThroughTriggers) {
    GameObject& floor = GameObject::Create("floor");
    floor.AddComponent<BoxCollider>().size = {20, 1, 20}; // top at y 0.5
    GameObject& sensor = GameObject::Create("sensor");
    sensor.transform().SetPosition({5, 0, 0});
    auto& trigger = sensor.AddComponent<BoxCollider>();
    trigger.size = {2, 1, 2};
    trigger.isTrigger = true;
    floor.transform().SetPosition({0, -0.5f, 0}); // top at 0, beside the sensor too
    sensor.transform().SetPosition({5, 2, 0});

    Rigidbody& onFloor = Ball({0, 3, 0});
    Rigidbody& throughSensor = Ball({5, 4, 0});
    Steps(150);
    EXPECT_NEAR(onFloor.transform().position().y, 0.5f, 0.05f);
    // Passed the sensor (y 1.5..2.5) and landed on the floor below it.
    EXPECT_NEAR(throughSensor.transform().position().y, 0.5f, 0.05f);
}

// Queries between steps leave the broadphase to the step while nothing moves by itself; a body
// that comes later still meets colliders that were made or moved then.
TEST_F(RigidbodyTest, LandsOnCollidersMadeOrMovedWhileOnlyQueriesRan) {
    Steps(1);
    GameObject& moved = GameObject::Create("moved");
    moved.AddComponent<BoxCollider>().size = {4, 1, 4};
    Steps(1); // in the broadphase where it stood
    moved.transform().SetPosition({10, -0.5f, 0});
    GameObject& made = GameObject::Create("made");
    made.transform().SetPosition({-10, -0.5f, 0});
    made.AddComponent<BoxCollider>().size = {4, 1, 4};
    EXPECT_EQ(Physics::OverlapCapsule({10, 0, 0}, {10, 0, 0}, 0.1f).size(), 1u);
    EXPECT_EQ(Physics::OverlapCapsule({-10, 0, 0}, {-10, 0, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapCapsule({0, 0, 0}, {0, 0, 0}, 0.1f).empty()) << "the moved box has left its old place";
    Rigidbody& onMoved = Ball({10, 3, 0});
    Rigidbody& onMade = Ball({-10, 3, 0});
    Rigidbody& throughOldPlace = Ball({0, 3, 0});
    Steps(150);
    EXPECT_NEAR(onMoved.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(onMade.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(throughOldPlace.transform().position().y, -5.0f);
}

TEST_F(RigidbodyTest, ConstraintsPauseAndTeleports) {
    Rigidbody& held = Ball({0, 10, 0});
    held.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    Rigidbody& ball = Ball({10, 10, 0});
    Steps(10);
    EXPECT_FLOAT_EQ(held.transform().position().y, 10.0f);

    const float y = ball.transform().position().y;
    Time::SetTimeScale(0);
    Steps(10);
    EXPECT_FLOAT_EQ(ball.transform().position().y, y);
    Time::SetTimeScale(1);

    ball.transform().SetPosition({10, 50, 0}); // by hand: the body jumps there and keeps its speed
    const float vy = ball.velocity().y;
    Steps(1);
    EXPECT_NEAR(ball.transform().position().y, 50 + (vy - 9.81 * kStep) * kStep, 1e-3);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    GameObject& pusher = GameObject::Create("pusher");
    pusher.AddComponent<BoxCollider>().size = {1, 1, 1};
    auto& kinematic = pusher.AddComponent<Rigidbody>();
    kinematic.isKinematic = true;
    Rigidbody& ball = Ball({2, 0, 0});
    ball.useGravity = false;
    kinematic.useGravity = false;
    for (int i = 1; i <= 50; ++i) {
        pusher.transform().SetPosition({0.05f * i, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.5f, 1e-6); // not moved by the simulation
    EXPECT_GT(ball.transform().position().x, 2.9f);            // pushed ahead of the box
}

} // namespace
