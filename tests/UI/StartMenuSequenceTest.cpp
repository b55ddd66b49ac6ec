/*
 * Drives the start menu with simulated key presses and direct camera moves, then reads back the
 * current screen, the camera target and the focused button. The first test goes forward with Enter
 * until a level runs, the second goes back with Escape, the third samples the camera frame by
 * frame, and the last follows the focus. They all build on the menu that the shared fixture sets
 * up.
 */
#include "Constants/CommonConstants.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Logic/LevelArgs.h"
#include "UI/MenuFixture.h"

using namespace Korvane;
using Constants::CommonConstants;
using Engine::KeyCode;

namespace {

class StartMenuSequence : public TestSupport::MenuFixture {};

TEST_F(StartMenuSequence, EnterWalksCarLevelTrackModeAndStartsTheLevel) {
    EXPECT_EQ(CurrentScreenName(), "CharacterScreen");
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "LevelsScreen");
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    Press(KeyCode::Return);
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    const auto args = ConnectedMenu()->GetLevelArgs();
    EXPECT_EQ(Logic::LevelArg<SoundUtils::AudioTrackInfo>(args, CommonConstants::levelArgs_audioTrackInfo).title, "Click");
    Press(KeyCode::Return);
    // The pointer is tested before the mode because the level logic may not exist yet while this
    // polls. ASSERT stops the test on a timeout, since the next line dereferences the same
    // pointer.
    ASSERT_TRUE(RunUntil([] { return LevelLogic() && !LevelLogic()->GameMode().empty(); }, 600));
    EXPECT_EQ(LevelLogic()->GameMode(), CommonConstants::levelArgs_mode_standard);
}

TEST_F(StartMenuSequence, EscapeGoesBackOneScreenAtATimeAndTheCameraTargetFollows) {
    auto& module = *Module();
    // Copied by value, so it still holds the first view after the target has moved away and come
    // back.
    const glm::vec3 carView = module.cameraFollow->position();
    module.MoveCameraToLevelsMenu();
    module.MoveCameraToLocalTracksMenu();
    module.MoveCameraToModeMenu();
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    // Three screens lie behind ModeScreen; the fourth Escape finds nothing further back and has to
    // stay on CharacterScreen.
    for (const char* expected : {"LocalTracksScreen", "LevelsScreen", "CharacterScreen", "CharacterScreen"}) {
        Press(KeyCode::Escape);
        EXPECT_EQ(CurrentScreenName(), expected);
    }
    EXPECT_EQ(module.cameraFollow->position(), carView);
}

TEST_F(StartMenuSequence, TheCameraGlidesToTheNextPanelWithoutACut) {
    Frames(240); // the opening flight has settled
    auto* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 from = camera->transform().position();
    Module()->MoveCameraToModeMenu();
    // Read before any frame runs: the target must already stand at its final place while the
    // camera has yet to follow.
    const glm::vec3 to = Module()->cameraFollow->position();
    float lastDistance = glm::distance(from, to);
    float biggestStep = 0;
    for (int i = 0; i < 240; ++i) {
        const glm::vec3 before = camera->transform().position();
        Frames(1);
        biggestStep = std::max(biggestStep, glm::distance(before, camera->transform().position()));
        const float d = glm::distance(camera->transform().position(), to);
        // The distance may not grow from frame to frame; the 1e-3 only absorbs rounding, so an
        // overshoot fails here.
        EXPECT_LE(d, lastDistance + 1e-3f);
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 0.05f);
    // For a way of 10 units each frame must move less than 2, while a cut would move all 10 at
    // once.
    EXPECT_LT(biggestStep, glm::distance(from, to) * 0.2f); // many small steps, not one jump
}

TEST_F(StartMenuSequence, EachScreenOpensWithTheFocusOnItsMainChoice) {
    auto focusedName = [] {
        auto* go = Engine::EventSystem::Get().currentSelectedGameObject();
        return go ? go->name() : "";
    };
    EXPECT_EQ(focusedName(), "Select");
    Module()->MoveCameraToModeMenu();
    Frames(1);
    EXPECT_EQ(focusedName(), "Standard");
    Press(KeyCode::DownArrow);
    EXPECT_EQ(focusedName(), "Free");
    Press(KeyCode::S);
    EXPECT_EQ(focusedName(), "Hard");
    Press(KeyCode::UpArrow);
    EXPECT_EQ(focusedName(), "Free");
}

} // namespace
