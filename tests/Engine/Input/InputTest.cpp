/*
 * Feeds keys, pad, mouse, touches and sensor values into Input through its Set calls and reads
 * them back as game code does. Key, axis and touch input goes in first, Step() runs a frame, and
 * the getters then show that frame's state; further Steps carry a press or touch through its
 * phases. Acceleration, the clearing of a simulated axis and the pause callbacks are read without
 * a Step, so they must answer at once. Input is static state, so the order of the calls within a
 * test matters.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "InputFixture.h"

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

using InputTest = TestSupport::InputFixture;

// GetKeyDown and GetKeyUp are true for one frame each, while GetKey stays true from the press
// until the frame that shows the release. In that frame GetKeyUp is true and GetKey is already
// false.
TEST_F(InputTest, KeyDownHeldAndUpEachShowInTheirFrame) {
    Input::SetKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)); // not before the next frame
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::SetKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

// Press and release both arrive before the frame runs. The release has to wait for the next frame,
// or code that polls once per frame would miss the tap.
TEST_F(InputTest, ATapBetweenTwoFramesIsHeldForOneFrame) {
    Input::SetKey(KeyCode::Mouse0, true);
    Input::SetKey(KeyCode::Mouse0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Opposite keys cancel to 0, and two keys for the same direction still give 1, not 2. Between keys
// and stick the larger magnitude wins, whatever its sign: the right arrow's 1 beats a stick at
// -0.5.
TEST_F(InputTest, HorizontalRawTakesTheStrongestInput) {
    struct Case {
        std::vector<KeyCode> keys;
        bool pad;
        float stick;
        float expected;
    };
    // The stick value fits a dead zone of 0.19 whose remainder is stretched to the full range:
    // (0.595 - 0.19) / (1 - 0.19) = 0.405 / 0.81 = 0.5. A full push therefore still reads 1.
    const std::vector<Case> cases = {
        {{}, false, 0, 0},
        {{KeyCode::LeftArrow}, false, 0, -1},
        {{KeyCode::D}, false, 0, 1},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, false, 0, 0},
        {{KeyCode::A, KeyCode::LeftArrow}, false, 0, -1},
        {{KeyCode::GamepadDpadRight}, true, 0, 1},
        {{}, true, 0.1f, 0},              // inside the dead zone
        {{}, true, 0.595f, 0.5f},         // rescaled past the dead zone
        {{}, true, -1, -1},
        {{}, false, -1, 0},               // a pad that is not connected reads nothing
        {{KeyCode::RightArrow}, true, -0.5f, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Held keys and the pad's state would otherwise carry over into the next case.
        Input::Reset();
        for (KeyCode k : cases[i].keys) Input::SetKey(k, true);
        Input::SetGamepadConnected(cases[i].pad);
        Input::SetGamepadAxis(GamepadAxis::LeftX, cases[i].stick);
        Step();
        EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), cases[i].expected, 1e-5) << "case " << i;
    }
    // An unknown axis name reads as 0 instead of failing.
    EXPECT_EQ(Input::GetAxisRaw("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, VerticalIsUpPositive) {
    Input::SetKey(KeyCode::W, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    // W has to go up first: held, its +1 would compete with the stick's -1 at equal strength.
    Input::SetKey(KeyCode::W, false);
    Input::SetGamepadConnected(true);
    Input::SetGamepadAxis(GamepadAxis::LeftY, 1.0f); // the stick pushed down
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
}

// Four frames of 0.05 s at 3 per second give 4 * 0.05 * 3 = 0.6, while the raw axis is at 1 from
// the start. On reversal the smoothed value drops to 0 before it ramps, so one frame later it is
// -0.15 and not 0.45.
TEST_F(InputTest, SmoothedAxisRampsSnapsOnReversalAndIgnoresTimeScale) {
    const double dt = 0.05;
    Time::SetTimeScale(0); // the ramp runs on real time, also while the game is paused
    Input::SetKey(KeyCode::RightArrow, true);
    Frames(4, dt);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5); // 3 per second
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Input::SetKey(KeyCode::RightArrow, false);
    Input::SetKey(KeyCode::LeftArrow, true);
    Step(dt);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5); // from 0, not from 0.6
    Input::SetKey(KeyCode::LeftArrow, false);
    // With no key held the value returns towards 0 and must stop there, not swing past it.
    Step(dt);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5);
    Time::SetTimeScale(1);
}

// The simulated value replaces the held arrow key in both getters, and GetAxis takes it without a
// ramp. Clearing it needs no Step: the key is still down, so the raw axis is back at 1 at once.
TEST_F(InputTest, SimulatedAxisOverridesUntilCleared) {
    Input::SetKey(KeyCode::RightArrow, true);
    Input::SetSimulatedAxis("Horizontal", -0.25f);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.25f);
    Input::SetSimulatedAxis("Horizontal", std::nullopt);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
}

// A hovering mouse gives no pointer. The entry appears with the press, stays for the one frame
// that reports Ended, and is gone in the frame after that.
TEST_F(InputTest, MouseIsOnePointerWhileItsButtonIsHeld) {
    Input::SetMousePosition({100, 50});
    Step();
    EXPECT_TRUE(Input::pointers().empty());
    Input::SetKey(KeyCode::Mouse0, true);
    Step();
    ASSERT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointers()[0].id, Input::kMousePointer);
    EXPECT_EQ(Input::pointers()[0].phase, TouchPhase::Began);
    Input::SetMousePosition({110, 40});
    Step();
    EXPECT_EQ(Input::pointers()[0].phase, TouchPhase::Moved);
    // The change since the last frame: (110, 40) - (100, 50).
    EXPECT_EQ(Input::pointers()[0].deltaPosition, glm::vec2(10, -10));
    Step();
    EXPECT_EQ(Input::pointers()[0].phase, TouchPhase::Stationary);
    Input::SetKey(KeyCode::Mouse0, false);
    Step();
    EXPECT_EQ(Input::pointers()[0].phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::pointers().empty());
    EXPECT_EQ(Input::touchCount(), 0);
}

// The ids fed in, such as 501, are not the ids read out: each new touch gets the lowest number not
// in use. A number becomes free once the frame that reported Ended has passed.
TEST_F(InputTest, TouchesTakeTheSmallestFreeNumber) {
    Input::SetTouch(501, {10, 10}, true);
    Input::SetTouch(502, {20, 20}, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_EQ(Input::GetTouch(1).id, 1);
    Input::SetTouch(501, {12, 10}, false);
    Input::SetTouch(502, {25, 20}, true);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12, 10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(5, 0));
    Input::SetTouch(503, {30, 30}, true); // a new finger: number 0 is free again
    Input::SetTouch(503, {30, 30}, false); // and lifted before the frame: still seen once
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list runs in order of arrival, not by number: the older touch with number 1 comes before
    // the new one that took over number 0. An index into GetTouch is therefore not a touch id.
    EXPECT_EQ(Input::GetTouch(0).id, 1);
    EXPECT_EQ(Input::GetTouch(1).id, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

// The three sources are added from weakest to strongest, so each step shows the new one overriding
// those before it.
TEST_F(InputTest, AccelerationFromSensorElsePadElseMouse) {
    EXPECT_EQ(Input::acceleration(), glm::vec3(0, 0, -1)); // nothing seen yet
    Input::SetScreenSize({800, 600});
    struct Case {
        float mouseX;
        float expected;
    };
    // Across a screen 800 wide, x is mouseX / 400 - 1, held to -1..1: 600 gives 0.5, and 900,
    // beyond the edge, stays at 1.
    for (Case c : {Case{0, -1}, Case{400, 0}, Case{600, 0.5f}, Case{800, 1}, Case{900, 1}}) {
        Input::SetMousePosition({c.mouseX, 300});
        EXPECT_NEAR(Input::acceleration().x, c.expected, 1e-6) << c.mouseX;
    }
    const glm::vec3 a = Input::acceleration();
    // The mouse is still at 900 here, so the vector keeps length 1 even at full tilt, where x
    // alone is 1.
    EXPECT_NEAR(glm::length(a), 1.0f, 1e-6);
    Input::SetGamepadConnected(true);
    Input::SetGamepadAxis(GamepadAxis::LeftX, -1.0f);
    EXPECT_EQ(Input::acceleration().x, -1.0f);
    Input::SetSensorAcceleration(glm::vec3(0.25f, -0.5f, -0.8f));
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.25f, -0.5f, -0.8f));
}

// Keeps the pause callbacks in order, so that a repeated one would show as an extra entry.
struct PauseRecorder : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Pausing lets go of held keys and touches, so the next frame reports them as released although no
// release was fed in. Otherwise a key let go while the application is away would stay held.
TEST_F(InputTest, PauseIsRaisedOncePerChangeAndReleasesWhatIsHeld) {
    auto& recorder = GameObject::Create("r").AddComponent<PauseRecorder>();
    Input::SetKey(KeyCode::LeftArrow, true);
    Input::SetTouch(7, {5, 5}, true);
    Step();
    Input::SetApplicationPaused(true);
    Input::SetApplicationPaused(true); // focus lost, then sent to the background
    EXPECT_TRUE(Input::applicationPaused());
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::SetApplicationPaused(false);
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
}

} // namespace
