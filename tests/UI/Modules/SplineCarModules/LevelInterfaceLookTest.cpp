#include "Constants/CommonConstants.h"
#include "Engine/Render/OffscreenGL.h"
#include "Engine/UI/GuiRenderTarget.h"
#include "LevelInterfaceRig.h"
#include "UI/Modules/SplineCarModules/EndScreenUI.h"
#include "UI/Modules/SplineCarModules/PauseUI.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Constants::CommonConstants;

// The level interface as the player sees it, drawn offscreen at 1280x720: the display during the
// race, the pause menu and the end screen.
class LevelInterfaceLook : public LevelInterfaceTestSupport::LevelInterfaceRig {
protected:
    void SetUp() override {
        if (!TestSupport::OffscreenGL::Ensure()) GTEST_SKIP() << "no GL context";
        LevelInterfaceRig::SetUp();
        target = std::make_unique<TestSupport::GuiRenderTarget>(1280, 720);
    }
    void TearDown() override {
        if (!target) return;
        Engine::World::Get().Reset();
        target.reset();
        LevelInterfaceRig::TearDown();
    }
    static int Brightness(glm::ivec3 c) { return c.r + c.g + c.b; }
    std::unique_ptr<TestSupport::GuiRenderTarget> target;
};

TEST_F(LevelInterfaceLook, DisplayPauseMenuAndEndScreen) {
    Build(CommonConstants::levelArgs_mode_standard);
    player->UnPause();
    judge->scores = 1248;
    judge->combo = 96;
    Frames(60 * 8);
    target->Read();
    target->Save("level-hud.png");
    const glm::ivec3 background = target->At(960, 700);
    EXPECT_GT(Brightness(target->At(160, 29)), Brightness(background) + 200); // the filled part of the bar
    EXPECT_LT(Brightness(target->At(1700, 29)), Brightness(background) + 150); // the empty part

    module->PauseUIObj()->ShowPauseMenu();
    Frames(30);
    target->Read();
    target->Save("level-pause.png");
    EXPECT_LT(Brightness(target->At(300, 700)), Brightness(background) + 10); // the backdrop darkens the screen

    module->PauseUIObj()->HidePauseMenu();
    Frames(120);
    judge->stars = 2;
    judge->maxCrystals = 800;
    judge->outro = true;
    Frames(120);
    target->Read();
    target->Save("level-end.png");
    // Star slots at 1920/2 - 190, + 0, + 190 and 135, 110, 135 below the panel's top (270), 170 across.
    const int first = Brightness(target->At(960 - 190, 270 + 135 + 85));
    const int third = Brightness(target->At(960 + 190, 270 + 135 + 85));
    EXPECT_GT(first, third + 200); // two stars lit, the third one dim
}

} // namespace
