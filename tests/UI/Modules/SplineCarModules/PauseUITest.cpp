/*
 * Drives the pause overlay through direct calls, mouse, keys and application pause events, and
 * checks the states of its machine: ShownMenu while the panel is open, HiddenMenu while the
 * countdown runs, and no state once the game goes on. The rig's logic object records its calls,
 * which shows the order in which pausing, resuming, restarting and leaving are requested. Real
 * time and game time are told apart, because the fade and the countdown run on the first while a
 * pause stops the second.
 */
#include "UI/Modules/SplineCarModules/PauseUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "LevelInterfaceRig.h"
#include "Support/HeadlessGui.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"
#include "UI/Modules/SplineCarModules/HiddenMenu.h"
#include "UI/Modules/SplineCarModules/Intro.h"
#include "UI/Modules/SplineCarModules/ShownMenu.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Constants::CommonConstants;

class PauseOverlay : public LevelInterfaceTestSupport::LevelInterfaceRig {
protected:
    PauseUI& Pause() { return *module->PauseUIObj(); }
    // Gives null both when the machine has no state and when its state is of another type, so a
    // test that needs "no state at all" compares State() itself with null.
    template <class S>
    S* OverlayIs() {
        return dynamic_cast<S*>(Pause().PauseMachine().State().get());
    }
    Engine::GameObject& Overlay() { return Pause().menuCanvasGroup->gameObject(); }
    float Alpha() { return Pause().menuCanvasGroup->alpha; }
    Engine::GameObject& Countdown() { return *Pause().timerObject; }
};

TEST_F(PauseOverlay, ShowPausesAndFadesInOnRealTimeThenTheCountdownResumes) {
    Build(CommonConstants::levelArgs_mode_standard);
    player->PlayDelayed(0);
    Frames(2);
    EXPECT_EQ(Alpha(), 0.0f); // set when created
    EXPECT_FALSE(Overlay().activeSelf());

    // Showing the menu takes effect inside the call: state, time scale, player and overlay are
    // checked before another frame runs. Only the fade needs frames.
    Pause().ShowPauseMenu();
    ASSERT_NE(OverlayIs<ShownMenu>(), nullptr);
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Pause"}));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_TRUE(Overlay().activeSelf());
    const double gameTime = GameTime();
    Frames(30);
    EXPECT_EQ(GameTime(), gameTime); // game time stands still
    EXPECT_GT(Alpha(), 0.95f);       // while the fade ran on real time

    Pause().HidePauseMenu();
    ASSERT_NE(OverlayIs<HiddenMenu>(), nullptr);
    EXPECT_TRUE(Countdown().activeSelf());
    std::vector<std::string> shown;
    for (int i = 0; i < 200 && OverlayIs<HiddenMenu>(); ++i) {
        Frames(1);
        const std::string& t = Pause().timerLabel->text;
        // Only a change of text is recorded, so the list is the sequence and not one entry per
        // frame. The value falls by 2 per second, so "3" stays for about 0.25 s, "2" and "1" for
        // 0.5 s each and "0" for the last 0.25 s.
        if (shown.empty() || shown.back() != t) shown.push_back(t);
    }
    // 3 over 1.5 s of real time, each number rounded to the nearest whole one.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(Pause().PauseMachine().State(), nullptr);
    EXPECT_FALSE(Overlay().activeSelf());
    EXPECT_FALSE(Countdown().activeSelf());
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Pause", "UnPause"}));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0);
    EXPECT_LT(Alpha(), 0.1f);
}

TEST_F(PauseOverlay, CountdownTakesOneAndAHalfSecondsOfRealTime) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    Pause().ShowPauseMenu();
    Pause().HidePauseMenu();
    int frames = 0;
    while (OverlayIs<HiddenMenu>() && frames < 1000) {
        // The second argument is the frame's length in seconds, so 1.5 s should take 150 frames,
        // give or take one for rounding. The limit of 1000 ends the loop if the countdown never
        // finishes, and the check below then fails.
        Frames(1, 0.01);
        ++frames;
    }
    EXPECT_NEAR(frames, 150, 1); // 3 / 2 per second, in 10 ms frames
}

TEST_F(PauseOverlay, ShowingAgainDuringTheCountdownReplacesItAndHidesTheNumber) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    Pause().ShowPauseMenu();
    Pause().HidePauseMenu();
    Frames(20);
    ASSERT_TRUE(Countdown().activeSelf());
    // The number must go at once, with no frame in between, since the countdown it belonged to has
    // been replaced before it could end by itself.
    Pause().ShowPauseMenu();
    EXPECT_NE(OverlayIs<ShownMenu>(), nullptr);
    EXPECT_FALSE(Countdown().activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0);
}

TEST_F(PauseOverlay, TheSystemPausingOrResumingTheGameShowsTheMenu) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    for (bool paused : {true, false}) {
        // Clearing the state makes the second pass count: the ShownMenu left by the first one
        // would otherwise satisfy the check even if resuming did nothing.
        Pause().PauseMachine().SetState(nullptr);
        Engine::World::Get().ApplicationPause(paused);
        EXPECT_NE(OverlayIs<ShownMenu>(), nullptr) << paused;
    }
}

TEST_F(PauseOverlay, PausingDuringTheIntroHoldsItWhereGameTimeStopped) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(30); // half a second into the two-second intro
    Pause().ShowPauseMenu();
    // 240 frames are four seconds, twice the whole intro, so an intro that ran on real time would
    // be over by now. On game time 0.5 s of 2 s is used, which leaves the 1.5 s checked below.
    Frames(240);
    ASSERT_NE(PhaseIs<Intro>(), nullptr);
    EXPECT_NEAR(PhaseIs<Intro>()->introEndTime - GameTime(), 1.5, 0.02);
    Pause().HidePauseMenu();
    // The countdown has to be over before the counting starts, or its own 90 frames would be added
    // to those of the flight.
    ASSERT_TRUE(RunUntil([&] { return Pause().PauseMachine().State() == nullptr; }, 200));
    int frames = 0;
    while (PhaseIs<Intro>() && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 90, 2); // the remaining 1.5 s of the flight
}

TEST_F(PauseOverlay, ButtonsResumeBeforeRestartingOrLeaving) {
    TestSupport::HeadlessGui gui({1920, 1080});
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    Pause().ShowPauseMenu();
    Frames(20);
    // Leaving through a button skips the countdown: UnPause is recorded immediately before the
    // button's own action. GoToMenu records a second UnPause although Restart has already resumed
    // the game.
    Pause().Restart();
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Pause", "UnPause", "Restart"}));
    Pause().GoToMenu();
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Pause", "UnPause", "Restart", "UnPause", "GoToMenu"}));
}

TEST_F(PauseOverlay, PauseButtonOnScreenOpensTheMenuAndResumeButtonStartsTheCountdown) {
    TestSupport::HeadlessGui gui({1280, 720});
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(2);
    // The pause button sits in the top-right corner: 110 units, 48 in from the edges, at scale 2/3.
    const glm::vec2 pauseAt = glm::vec2(1920 - 48 - 55, 48 + 55) * (2.0f / 3.0f);
    // Press and release go into separate frames at the same point, so the interface sees both
    // halves of a click.
    TestSupport::HeadlessGui::Mouse(pauseAt, true);
    Frames(1);
    TestSupport::HeadlessGui::Mouse(pauseAt, false);
    Frames(1);
    ASSERT_NE(OverlayIs<ShownMenu>(), nullptr);
    Frames(10);
    // "Resume": the first button of the centred 720x620 panel, 170 from its top.
    const glm::vec2 resumeAt = glm::vec2(960, 540 - 310 + 170 + 55) * (2.0f / 3.0f);
    TestSupport::HeadlessGui::Mouse(resumeAt, true);
    Frames(1);
    TestSupport::HeadlessGui::Mouse(resumeAt, false);
    Frames(1);
    EXPECT_NE(OverlayIs<HiddenMenu>(), nullptr);
}

// Escape or the pad's Start pauses; on the panel Escape resumes, Start toggles, Up/Down and Enter
// press its buttons; on the end screen Escape leaves for the menu instead of pausing.
TEST_F(PauseOverlay, KeysAndThePadPauseResumeAndDriveThePanels) {
    TestSupport::HeadlessGui gui({1280, 720});
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(2);
    // One frame down and two frames up, so that pressing the same key twice in a row counts as two
    // separate presses.
    auto press = [this](Engine::KeyCode key) {
        Engine::Input::SetKey(key, true);
        Frames(1);
        Engine::Input::SetKey(key, false);
        Frames(2);
    };
    press(Engine::KeyCode::Escape);
    ASSERT_NE(OverlayIs<ShownMenu>(), nullptr) << "the key that opened the panel must not close it too";
    press(Engine::KeyCode::Escape);
    EXPECT_NE(OverlayIs<HiddenMenu>(), nullptr);
    Frames(120); // the countdown
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Pause", "UnPause"}));

    press(Engine::KeyCode::GamepadStart);
    ASSERT_NE(OverlayIs<ShownMenu>(), nullptr);
    press(Engine::KeyCode::GamepadStart);
    EXPECT_NE(OverlayIs<HiddenMenu>(), nullptr);
    press(Engine::KeyCode::Escape); // during the countdown: back to the panel
    ASSERT_NE(OverlayIs<ShownMenu>(), nullptr);
    press(Engine::KeyCode::DownArrow);
    press(Engine::KeyCode::Return);
    // Only the last entry is read, because the pauses and resumes recorded since the start of the
    // test are still in the list.
    EXPECT_EQ(logic->calls.back(), "Restart");

    logic->calls.clear();
    // The panel is closed and its countdown of 90 frames has run out before the outro begins, so
    // the Escape below meets the end screen alone.
    Pause().HidePauseMenu();
    Frames(120);
    judge->outro = true;
    Frames(5);
    ASSERT_TRUE(module->EndScreenUIObj()->EndScreenIsShown());
    // Cleared once more so that the list holds just what the Escape key causes.
    logic->calls.clear();
    press(Engine::KeyCode::Escape);
    EXPECT_EQ(OverlayIs<ShownMenu>(), nullptr);
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"UnPause", "GoToMenu"}));
}

TEST_F(PauseOverlay, CinematicModeUsesTheQuietPauseButton) {
    Build(CommonConstants::levelArgs_mode_cinematic);
    // The mode swaps one button object for the other, so exactly one of the two is on.
    Frames(1);
    EXPECT_FALSE(Pause().pauseButton->activeSelf());
    EXPECT_TRUE(Pause().pauseCinematicButton->activeSelf());
}

} // namespace
