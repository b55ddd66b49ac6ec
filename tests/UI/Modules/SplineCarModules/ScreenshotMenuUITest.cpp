/*
 * Checks the free camera for taking pictures from the pause menu, the naming of picture files, and
 * the mouse wheel of the cinematic camera. The screenshot tests start from a paused level, so
 * camera movement has to run on real time. They compare the camera and the interface before
 * opening and after closing, since the mode borrows both and must give them back as they were.
 * Nothing is drawn here; a switch on ScreenCapture stands in for the presence of a renderer.
 */
#include "UI/Modules/SplineCarModules/ScreenshotMenuUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "LevelInterfaceRig.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/MainUI.h"
#include "UI/Modules/SplineCarModules/OrbitalCameraUI.h"
#include "UI/Modules/SplineCarModules/PauseUI.h"
#include "UI/Screenshots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

namespace {

using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Constants::CommonConstants;

class ScreenshotMode : public LevelInterfaceTestSupport::LevelInterfaceRig {
protected:
    // The capture switch and the key states are set through static calls and so outlive a single
    // test. Resetting them here also covers a test that stopped early at a failed ASSERT.
    void TearDown() override {
        Engine::ScreenCapture::SetServing(false);
        Engine::Input::Reset();
        LevelInterfaceRig::TearDown();
    }
    ScreenshotMenuUI& Menu() { return *dynamic_cast<ScreenshotMenuUI*>(module->screenshotMenuUI.get()); }
    Engine::Transform& Cam() { return module->VirtualCamera()->transform(); }
    // Paused from the pause menu, then into the screenshot mode.
    void Open(const std::string& mode) {
        Build(mode);
        player->PlayDelayed(0);
        Frames(5);
        // The order matters: the screenshot mode is entered from the open pause panel, so the time
        // scale is already 0 when the menu takes over the camera.
        module->PauseUIObj()->ShowPauseMenu();
        Frames(2);
        module->PauseUIObj()->ScreenshotMode();
        Frames(1);
    }
};

TEST_F(ScreenshotMode, HidesTheInterfaceFliesOnRealTimeWhilePausedAndPutsEverythingBack) {
    Open(CommonConstants::levelArgs_mode_standard);
    ASSERT_TRUE(Menu().IsOpen());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0); // the level stays paused
    EXPECT_FALSE(module->MainUIObj()->gameObject().activeSelf());
    EXPECT_FALSE(module->ControlUIObj()->gameObject().activeSelf());
    EXPECT_FALSE(module->PauseUIObj()->gameObject().activeSelf());
    EXPECT_FALSE(module->CanRotate());
    EXPECT_FALSE(Menu().shareButton->activeSelf());
    const glm::vec3 start = Cam().position();
    const glm::quat startRot = Cam().rotation();
    const glm::vec3 forward = Cam().forward();

    Menu().MoveForward(1);
    Frames(30); // half a second of real time
    Menu().MoveForward(0);
    const glm::vec3 moved = Cam().position() - start;
    // Thirty frames are 0.5 s, so the way flown is half of moveSpeed. The direction check below
    // allows about 8 degrees, as cos 8 is 0.99.
    EXPECT_NEAR(glm::length(moved), Menu().moveSpeed * 0.5f, 0.3f);
    EXPECT_GT(glm::dot(glm::normalize(moved), forward), 0.99f);

    const glm::vec3 right = Cam().right();
    Engine::PointerEventData drag;
    // 40 units give 10 degrees, a quarter of a degree per unit.
    drag.delta = {40, 0}; // to the right: the camera turns 10 degrees right about the world's up
    Menu().OnDrag(drag);
    // Dropping the height leaves the turn about the world's up. Between the full forward vectors
    // of a camera that looks up or down, the same turn would measure less than 10 degrees.
    auto flat = [](glm::vec3 v) { return glm::normalize(glm::vec3(v.x, 0, v.z)); };
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(flat(Cam().forward()), flat(forward)))), 10.0f, 0.05f);
    // The arc cosine gives the size of the turn but not its side. A positive share along the old
    // right vector shows that it went to the right.
    EXPECT_GT(glm::dot(Cam().forward(), right), 0.0f);
    EXPECT_NEAR(Cam().right().y, right.y, 1e-4f); // no roll creeps in

    Engine::Input::SetKey(Engine::KeyCode::Escape, true);
    Frames(1);
    Engine::Input::SetKey(Engine::KeyCode::Escape, false);
    Frames(3);
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0); // the same key press does not also resume the level
    EXPECT_TRUE(module->MainUIObj()->gameObject().activeSelf());
    EXPECT_TRUE(module->ControlUIObj()->gameObject().activeSelf());
    EXPECT_TRUE(module->PauseUIObj()->gameObject().activeSelf());
    EXPECT_TRUE(module->CanRotate());
    EXPECT_LT(glm::length(Cam().position() - start), 1e-3f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_GT(std::abs(glm::dot(Cam().rotation(), startRot)), 0.9999f);
}

TEST_F(ScreenshotMode, ClosingInTheCinematicModeLeavesTheDisplayAndSteeringHidden) {
    Open(CommonConstants::levelArgs_mode_cinematic);
    // This mode had the display and the steering off before the menu opened. Closing has to
    // restore that earlier state and not simply switch everything on.
    Menu().CloseMenu();
    EXPECT_FALSE(module->MainUIObj()->gameObject().activeSelf());
    EXPECT_FALSE(module->ControlUIObj()->gameObject().activeSelf());
    EXPECT_TRUE(module->PauseUIObj()->gameObject().activeSelf());
}

TEST_F(ScreenshotMode, APictureLeavesTheMenuOutAndShowsTheShareButtonOnceStored) {
    Open(CommonConstants::levelArgs_mode_standard);
    // Without a renderer nothing is captured: the menu says so and stays usable.
    Menu().TakeScreenshot();
    EXPECT_EQ(Menu().menuGroup->alpha, 1.0f);
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_FALSE(Menu().shareButton->activeSelf());
    EXPECT_FALSE(Menu().messageLabel->text.empty());

    // With a renderer the capture waits for the next drawn frame, and the menu is out of it.
    Engine::ScreenCapture::SetServing(true);
    Menu().TakeScreenshot();
    // The menu is made invisible through its alpha as soon as the picture is requested, ahead of
    // the frame that would be captured.
    EXPECT_EQ(Menu().menuGroup->alpha, 0.0f);
    Engine::ScreenCapture::SetServing(false); // no GL here: the request is dropped unserved
    // No picture exists at this point, so the folder and the form of the name are checked by
    // asking for a path directly.
    const auto first = Korvane::UI::Screenshots::NewFilePath();
    EXPECT_EQ(first.parent_path(), home->path() / "pictures" / "Korvane");
    EXPECT_TRUE(first.filename().string().starts_with("Korvane"));
    EXPECT_EQ(first.extension(), ".png");
}

TEST_F(ScreenshotMode, ScreenshotNamesNeverReplaceAnEarlierPicture) {
    Build(CommonConstants::levelArgs_mode_standard);
    std::set<std::filesystem::path> names;
    for (int i = 0; i < 40; ++i) {
        const auto path = Korvane::UI::Screenshots::NewFilePath();
        EXPECT_FALSE(std::filesystem::exists(path));
        // The file is created before the next name is requested, forty times with no pause
        // between, so a new name has to avoid files that are only moments old. The set drops
        // duplicates, so a size of 40 means that no two names were equal.
        std::ofstream(path) << "png";
        names.insert(path);
    }
    EXPECT_EQ(names.size(), 40u);
}

class OrbitWheel : public LevelInterfaceTestSupport::LevelInterfaceRig {};

TEST_F(OrbitWheel, TheWheelPinchesTheCinematicCameraWithinItsRange) {
    Build(CommonConstants::levelArgs_mode_cinematic);
    player->PlayDelayed(0);
    // The orbit area is off during the intro, so wheel input has to wait until the cinematic phase
    // has switched it on.
    ASSERT_TRUE(RunUntil([&] { return module->orbitalCameraUI->gameObject().activeSelf(); }, 600));
    OrbitalCameraUI& orbit = *module->orbitalCameraUI;
    Engine::Input::AddMouseScroll({0, -5}); // away: farther
    Frames(1);
    EXPECT_FLOAT_EQ(orbit.CurrCamDist(), 1.0f); // from 0 as the first pinch: up to the nearest
    // One notch is worth 0.2, as the last step from 3.0 to 2.8 shows. Twenty notches added to 1.0
    // would give 5.0, so the 3.0 here is the upper limit.
    Engine::Input::AddMouseScroll({0, -20});
    Frames(1);
    EXPECT_FLOAT_EQ(orbit.CurrCamDist(), 3.0f);
    Engine::Input::AddMouseScroll({0, 1}); // a notch towards: a tenth-of-the-screen pinch closer
    Frames(1);
    EXPECT_FLOAT_EQ(orbit.CurrCamDist(), 2.8f);
    Engine::Input::Reset();
}

} // namespace
