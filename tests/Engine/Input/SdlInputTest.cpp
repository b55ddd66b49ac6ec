/*
 * Builds SDL events by hand, passes them to SdlInput::ProcessEvent and reads the outcome through
 * Input, so no window or device is needed. Key, touch and wheel events show after a Step(), while
 * mouse position, screen size and pause are read straight after the event. The tests also cover
 * events that must be dropped or merged: auto-repeats, SDL's mouse and touch copies of each other,
 * and doubled pause signals.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/SdlInput.h"
#include "InputFixture.h"

#include <SDL.h>

#include <vector>

using namespace Engine;

namespace {

using SdlInputTest = TestSupport::InputFixture;

// The event is zeroed first, so fields not set here are 0. A repeat other than 0 marks a keyboard
// auto-repeat.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The device id
// tells a real touch from one that SDL made out of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For a size change, a and b are the new width and height; the focus events leave them at 0.
SDL_Event Window(Uint8 event, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

TEST_F(SdlInputTest, KeysFeedTheAxesAndRepeatsAreIgnored) {
    SdlInput::ProcessEvent(Key(SDL_KEYDOWN, SDLK_a));
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    SdlInput::ProcessEvent(Key(SDL_KEYUP, SDLK_a));
    SdlInput::ProcessEvent(Key(SDL_KEYDOWN, SDLK_a, 1)); // a late auto-repeat does not press again
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    SdlInput::ProcessEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK)); // the phone's back button
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlInputTest, MouseAndTouchesStayApart) {
    Input::SetScreenSize({1000, 500});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 250;
    motion.motion.y = 100;
    SdlInput::ProcessEvent(motion);
    SDL_Event fromTouch = motion;
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;
    fromTouch.motion.x = 900;
    SdlInput::ProcessEvent(fromTouch); // SDL's copy of a touch as mouse motion
    EXPECT_EQ(Input::mousePosition(), glm::vec2(250, 100));
    // The position 250 of 1000 gives 250 / 500 - 1 = -0.5; had the copied motion to 900 been
    // accepted, it would be 0.8.
    EXPECT_NEAR(Input::acceleration().x, -0.5f, 1e-6);

    SdlInput::ProcessEvent(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    SdlInput::ProcessEvent(Finger(SDL_FINGERDOWN, 10, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)); // the mouse as a touch
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // Fractions are scaled by the screen size set above: 0.5 * 1000 and 0.5 * 500.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(500, 250));
    SdlInput::ProcessEvent(Finger(SDL_FINGERUP, 9, 0.5f, 0.6f));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// Notches add up within a frame, and a flipped wheel counts with its sign reversed: 2 - 1 = 1. The
// sum starts from 0 again in the next frame.
TEST_F(SdlInputTest, WheelNotchesFollowTheWheelDirection) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    SdlInput::ProcessEvent(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.y = 1;
    SdlInput::ProcessEvent(wheel);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 1));
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
}

struct PauseRecorder : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Focus loss and going to the background both ask for a pause, and both returns ask to resume.
// Only the first of each pair may reach the components.
TEST_F(SdlInputTest, FocusAndBackgroundPauseAndResumeOnce) {
    auto& recorder = GameObject::Create("r").AddComponent<PauseRecorder>();
    SdlInput::ProcessEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SdlInput::ProcessEvent(background);
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    SdlInput::ProcessEvent(foreground);
    SdlInput::ProcessEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
    SdlInput::ProcessEvent(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360));
    EXPECT_EQ(Input::screenSize(), glm::vec2(640, 360));
}

} // namespace
