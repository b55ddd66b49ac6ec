/*
 * Tests how lane steps and tilting become the car's sideways target. A ControlUI picks one of two
 * controls from the stored preference, and the chosen control keeps its own offset. A change of
 * offset goes to the car at once, and the ControlUI repeats the active control's offset on later
 * frames while it is switched on. The fixture builds these objects by hand, so the tests can call
 * a control directly or go through the simulated keyboard and sensor.
 */
#include "UI/Modules/SplineCarModules/AccelControl.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

#include "Characters/CarRig.h"
#include "Constants/PrefsConstants.h"
#include "Engine/Input/InputFixture.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Korvane::Characters::SplineCar;
using Korvane::Constants::PrefsConstants;
using namespace Korvane::UI::Modules::SplineCarModules;

namespace {

class SteeringControls : public TestSupport::InputFixture {
protected:
    // The interface module's controls object: the selector and its two inactive controls.
    void MakeControls(SplineCar* withCar) {
        // The group is created within one construction block, so the controls, their links back to
        // ui and the car are in place before it ends. withCar may be null.
        Engine::World::Get().BeginConstruction();
        auto& root = Engine::GameObject::Create("Controls");
        ui = &root.AddComponent<ControlUI>();
        auto& tapsGo = Engine::GameObject::Create("Taps");
        tapsGo.transform().SetParent(&root.transform(), false);
        taps = &tapsGo.AddComponent<TapsJoystickControl>();
        taps->controlUI = ui;
        // Both controls start switched off, so one that is on after a frame was switched on by the
        // selector.
        tapsGo.SetActive(false);
        auto& tiltGo = Engine::GameObject::Create("Tilt");
        tiltGo.transform().SetParent(&root.transform(), false);
        tilt = &tiltGo.AddComponent<AccelControl>();
        tilt->controlUI = ui;
        tiltGo.SetActive(false);
        ui->tapsControl = taps;
        ui->accelControl = tilt;
        ui->SetCar(withCar);
        Engine::World::Get().EndConstruction();
    }
    SplineCar& Car() { return CharacterTestSupport::MakeCar(coords); }

    TestSupport::TempHome home;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, true, true);
    // These pointers do not own their objects. A test that resets the world has to call
    // MakeControls again before using them.
    ControlUI* ui = nullptr;
    TapsJoystickControl* taps = nullptr;
    AccelControl* tilt = nullptr;
};

TEST_F(SteeringControls, ThePreferenceSelectsTheControlAndTapsIsTheDefault) {
    struct Case {
        // An empty optional means that no preference is stored, which selects taps. A stored name
        // that matches neither control selects none, so the default does not cover unknown names.
        std::optional<std::string> stored;
        bool taps, tilt;
    };
    const Case cases[] = {
        {std::nullopt, true, false},
        {PrefsConstants::prefs_control_taps, true, false},
        {PrefsConstants::prefs_control_accel, false, true},
        {"ControlJoystick", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new world and without preferences, so the choice of the case
        // before cannot leak in.
        Engine::World::Get().Reset();
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored) Engine::PlayerPrefs::SetString(PrefsConstants::prefs_control_current, *c.stored);
        MakeControls(&Car());
        Frames(1);
        const std::string label = c.stored.value_or("(absent)");
        EXPECT_EQ(taps->gameObject().activeSelf(), c.taps) << label;
        EXPECT_EQ(tilt->gameObject().activeSelf(), c.tilt) << label;
        // The two controls are different types, so the first branch is cast to the shared
        // interface to give the conditional expression a common type.
        const ISlideInput* expected = c.taps ? static_cast<ISlideInput*>(taps) : c.tilt ? tilt : nullptr;
        EXPECT_EQ(ui->ActiveControl(), expected) << label;
    }
}

TEST_F(SteeringControls, ThreeStepsRightFromTheMiddleLaneEndAtTheEdge) {
    SplineCar& car = Car();
    MakeControls(&car);
    Frames(1);
    taps->MoveRight();
    EXPECT_EQ(taps->CurrSlideOffset(), 14.0f);
    EXPECT_EQ(car.TargetSlideOffset(), 14.0f); // at once, not only on the next frame
    // One step is 14 and the edge is at 14, so these two steps stay there. They are not saved up
    // either: the three steps left go to 0, -14 and -14.
    taps->MoveRight();
    taps->MoveRight();
    EXPECT_EQ(taps->CurrSlideOffset(), 14.0f);
    taps->MoveLeft();
    taps->MoveLeft();
    taps->MoveLeft();
    EXPECT_EQ(taps->CurrSlideOffset(), -14.0f);
    taps->MoveRight();
    EXPECT_EQ(taps->CurrSlideOffset(), 0.0f);
}

TEST_F(SteeringControls, LaneStepsUseTheCarsRange) {
    SplineCar& car = Car();
    // The range is deliberately uneven. Going right, 10 + 5 is cut to 12. Going left starts from
    // that edge, so the lanes become 7, 2 and -3 and do not return to 10 and 5, and -8 is cut to
    // -7.
    car.slideLen = 5;
    car.slideMin = -7;
    car.slideMax = 12;
    MakeControls(&car);
    Frames(1);
    const float right[] = {5, 10, 12, 12};
    for (float expected : right) {
        taps->MoveRight();
        EXPECT_EQ(taps->CurrSlideOffset(), expected);
    }
    const float left[] = {7, 2, -3, -7, -7};
    for (float expected : left) {
        taps->MoveLeft();
        EXPECT_EQ(taps->CurrSlideOffset(), expected);
    }
}

TEST_F(SteeringControls, AxisStepsOncePerPress) {
    MakeControls(&Car());
    Frames(1);
    // offset is the value expected after raw has been polled. The rows build on one another, so
    // their order matters.
    struct Step {
        float raw;
        float offset;
    };
    const Step steps[] = {
        {-1, -14}, {-0.5f, -14}, {-1, -14}, // held left: one lane only
        {1, 0},                            // right while left is still held: one step right
        {1, 0},    {0, 0},                 // release
        {0.2f, 14},                        // a new press steps again
        {0, 14},   {0.7f, 14},             // and at the edge it stays
    };
    for (const Step& s : steps) {
        // Only a change of the axis' sign makes a step, not its size: -0.5 after -1 is still the
        // same press, while 0.2 after 0 is a new one.
        taps->PollAxis(s.raw);
        EXPECT_EQ(taps->CurrSlideOffset(), s.offset) << s.raw;
    }
}

TEST_F(SteeringControls, TheKeyboardStepsALanePerPress) {
    SplineCar& car = Car();
    MakeControls(&car);
    Frames(1);
    Engine::Input::SetKey(Engine::KeyCode::RightArrow, true);
    Frames(10); // held: one step
    EXPECT_EQ(car.TargetSlideOffset(), 14.0f);
    // Right released and left pressed between two frames: the sign jumps from 1 to -1, one step left.
    Engine::Input::SetKey(Engine::KeyCode::LeftArrow, true);
    Engine::Input::SetKey(Engine::KeyCode::RightArrow, false);
    Frames(3);
    EXPECT_EQ(car.TargetSlideOffset(), 0.0f);
    // A frame with no key held brings the axis back to 0, so that A, the second key for left,
    // counts as a new press.
    Engine::Input::SetKey(Engine::KeyCode::LeftArrow, false);
    Frames(1);
    Engine::Input::SetKey(Engine::KeyCode::A, true);
    Frames(1);
    EXPECT_EQ(car.TargetSlideOffset(), -14.0f);
}

TEST_F(SteeringControls, TiltFollowsTheDevicesAcceleration) {
    // The tilt control has to be the active one here, because the sensor is read through frames
    // and not handed over by the test.
    Engine::PlayerPrefs::SetString(PrefsConstants::prefs_control_current, PrefsConstants::prefs_control_accel);
    SplineCar& car = Car();
    MakeControls(&car);
    Engine::Input::SetSensorAcceleration(glm::vec3(-0.1f, 0.0f, -0.99f));
    Frames(3);
    // The sideways part is multiplied by 56: -0.1 gives -5.6, and 0.5 gives 28, which is cut to
    // 14.
    EXPECT_FLOAT_EQ(car.TargetSlideOffset(), -5.6f);
    Engine::Input::SetSensorAcceleration(glm::vec3(0.5f, 0.0f, -0.87f));
    Frames(1);
    EXPECT_FLOAT_EQ(car.TargetSlideOffset(), 14.0f);
}

TEST_F(SteeringControls, TiltScalesTheSidewaysAccelerationIntoTheRange) {
    SplineCar& car = Car();
    MakeControls(&car);
    Frames(1);
    struct Case {
        float x, offset;
    };
    // The edge is reached at exactly a quarter: 0.25 * 56 = 14. With no preference stored, taps is
    // the active control, yet a direct call to tilt still reaches the car at once.
    for (Case c : {Case{-0.1f, -5.6f}, Case{0.5f, 14}, Case{-0.25f, -14}, Case{0.0f, 0.0f}, Case{-3, -14}}) {
        tilt->ApplyAcceleration(c.x);
        EXPECT_FLOAT_EQ(tilt->CurrSlideOffset(), c.offset) << c.x;
        EXPECT_FLOAT_EQ(car.TargetSlideOffset(), c.offset) << c.x;
    }
}

TEST_F(SteeringControls, AControlWithoutACarOnlyStoresItsValue) {
    MakeControls(nullptr);
    Frames(1);
    taps->MoveLeft();
    EXPECT_EQ(taps->CurrSlideOffset(), -14.0f);
    tilt->ApplyAcceleration(0.1f);
    EXPECT_FLOAT_EQ(tilt->CurrSlideOffset(), 5.6f);
    // This control has no ControlUI and so no car to ask for a range. It still steps by 14.
    auto& loose = Engine::GameObject::Create("Loose").AddComponent<TapsJoystickControl>();
    loose.MoveRight();
    EXPECT_EQ(loose.CurrSlideOffset(), 14.0f);
}

TEST_F(SteeringControls, TheControlsObjectForwardsOnlyWhileItIsOn) {
    SplineCar& car = Car();
    MakeControls(&car);
    Frames(1);
    taps->MoveRight();
    car.SetSlideOffset(-3); // something else moved the target: the next frame restores the control's
    Frames(1);
    EXPECT_EQ(car.TargetSlideOffset(), 14.0f);

    // With its object off, the ControlUI repeats nothing, so a target set by something else stays.
    ui->gameObject().SetActive(false); // cinematic mode, screenshot mode
    car.SetSlideOffset(-3);
    Frames(3);
    EXPECT_EQ(car.TargetSlideOffset(), -3.0f);

    // Back on: the same control again, not a new choice.
    Engine::PlayerPrefs::SetString(PrefsConstants::prefs_control_current, PrefsConstants::prefs_control_accel);
    ui->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(ui->ActiveControl(), taps);
    // taps kept its 14 while the object was off, and the first frame after switching on sends it
    // over the -3.
    EXPECT_EQ(car.TargetSlideOffset(), 14.0f);
}

TEST_F(SteeringControls, WithNoControlTheCarKeepsItsOffset) {
    // This name belongs to neither control, so nothing is selected and five frames leave the car
    // at its starting offset of 0.
    Engine::PlayerPrefs::SetString(PrefsConstants::prefs_control_current, "Joystick");
    SplineCar& car = Car();
    MakeControls(&car);
    Frames(5);
    EXPECT_EQ(ui->ActiveControl(), nullptr);
    EXPECT_EQ(car.TargetSlideOffset(), 0.0f);
}

} // namespace
