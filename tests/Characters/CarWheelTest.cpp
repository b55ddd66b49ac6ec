/*
 * Checks how a wheel turns the movement of its car into spin, first through the bare formula and
 * then on wheels hung under the body of a car from MakeCar. The first frame hands the car and its
 * radius to the wheels, so the world tests run one before they move the car. They move it by
 * writing its track coordinates and then read the wheel's local rotation.
 */
#include "Characters/CarWheel.h"

#include "CarRig.h"
#include "Support/WorldFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

using CharacterTestSupport::MakeCar;
using Korvane::Characters::CarWheel;
using Korvane::Characters::SplineCar;
using MathUtils::Vector3d;

namespace {

TEST(CarWheelSpin, IsSpeedOverRadiusWithTheFrameTimeFlooredAtTwentyMilliseconds) {
    struct Case {
        Vector3d step;
        double dt;
        float radius;
        float degrees;
    };
    const Case cases[] = {
        {{0, 0, 1}, 0.05, 0.5f, 40.0f},  // long frame: 1 / 0.05 / 0.5
        {{0, 0, 1}, 0.01, 0.5f, 100.0f}, // short frame: 1 / 0.02 / 0.5
        {{3, 0, 4}, 0.02, 1.0f, 250.0f}, // the step's length counts, not its direction
        {{0, 0, 0}, 0.05, 0.5f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CarWheel::SpinDegrees(c.step, c.dt, c.radius), c.degrees) << c.dt;
}

class CarWheels : public TestSupport::WorldFixture {
protected:
    CarWheel& AddWheel(SplineCar& car, bool active = true) {
        auto& go = Engine::GameObject::Create("Wheel");
        go.transform().SetParent(car.modelContainer.get(), false);
        auto& wheel = go.AddComponent<CarWheel>();
        // The wheel is added before its object is switched off, so an inactive wheel exists and
        // only the hand-over passes it by.
        go.SetActive(active);
        return wheel;
    }
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, true, true);
};

TEST_F(CarWheels, TheCarHandsEveryActiveWheelItselfAndItsRadius) {
    SplineCar& car = MakeCar(coords);
    car.wheelRadius = 0.4f;
    CarWheel& front = AddWheel(car);
    CarWheel& spare = AddWheel(car, false);
    Frames(1);
    EXPECT_EQ(front.Car(), &car);
    EXPECT_EQ(front.Radius(), 0.4f);
    EXPECT_EQ(spare.Car(), nullptr);
}

TEST_F(CarWheels, TurnsAboutItsAxisByTheDistanceCovered) {
    SplineCar& car = MakeCar(coords);
    car.wheelRadius = 0.5f;
    CarWheel& wheel = AddWheel(car);
    Frames(1); // the car starts and hands itself over; the car stands at the origin
    Frames(1); // nothing moved
    EXPECT_NEAR(glm::angle(wheel.transform().localRotation()), 0.0f, 1e-6f);
    car.CoordsGoComponent()->SetPosInCoords({0, 0, 0.5});
    Frames(1, 0.05); // 0.5 / 0.05 / 0.5 = 20 degrees
    const glm::quat q = wheel.transform().localRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 20.0f, 1e-3f);
    // Either sign of the axis passes: this ties the axle to local x but leaves the sense of the
    // turn open.
    EXPECT_NEAR(std::fabs(glm::axis(q).x), 1.0f, 1e-5f);
    Frames(1, 0.05); // standing still: no further turn
    EXPECT_NEAR(glm::degrees(glm::angle(wheel.transform().localRotation())), 20.0f, 1e-3f);
}

// Two ways to get no spin: the first wheel has a car but a zero radius, which the formula would
// divide by; the second hangs under no car. The car still moves 5 units, so there is a step to
// ignore.
TEST_F(CarWheels, AWheelWithoutACarOrRadiusDoesNotTurn) {
    SplineCar& car = MakeCar(coords);
    car.wheelRadius = 0;
    CarWheel& wheel = AddWheel(car);
    auto& loose = Engine::GameObject::Create("LooseWheel").AddComponent<CarWheel>();
    Frames(1);
    car.CoordsGoComponent()->SetPosInCoords({0, 0, 5});
    Frames(1, 0.05);
    EXPECT_EQ(wheel.transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(loose.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

} // namespace
