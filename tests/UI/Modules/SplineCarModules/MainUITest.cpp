/*
 * Checks the in-level display against the game mode, the judge and the music. Tests build the
 * interface through the shared rig, step frames and then read the display's objects, label texts
 * and rectangles directly. One suite repeats the same checks for four modes; the other sets the
 * judge's numbers by hand and lets the music run to its end, comparing the bar with the played
 * share.
 */
#include "UI/Modules/SplineCarModules/MainUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "LevelInterfaceRig.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Constants::CommonConstants;

// The two flags are independent: cinematic expects the display object off while the score and
// combo objects keep their own flag on, and free expects the reverse.
struct HudCase {
    const char* mode;
    bool hudShown;
    bool numbersShown;
};

class HudPerMode : public LevelInterfaceTestSupport::LevelInterfaceRig, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudPerMode, ShowsWhatTheModeAllows) {
    Build(GetParam().mode);
    Frames(1);
    MainUI& hud = *module->MainUIObj();
    EXPECT_EQ(hud.gameObject().activeSelf(), GetParam().hudShown);
    EXPECT_EQ(hud.scoresGo->activeSelf(), GetParam().numbersShown);
    EXPECT_EQ(hud.comboGo->activeSelf(), GetParam().numbersShown);
    EXPECT_EQ(hud.whiteInfoLabel->text, "Kavinsky - Night Drive");
    EXPECT_EQ(hud.blackInfoLabel->text, "Kavinsky - Night Drive");
}

// The test name is the mode string without its first characters, as many as "LevelMode_" has, so a
// mode string shorter than that would make substr throw.
INSTANTIATE_TEST_SUITE_P(Modes, HudPerMode,
                         ::testing::Values(HudCase{CommonConstants::levelArgs_mode_standard, true, true},
                                           HudCase{CommonConstants::levelArgs_mode_hard, true, true},
                                           HudCase{CommonConstants::levelArgs_mode_free, true, false},
                                           HudCase{CommonConstants::levelArgs_mode_cinematic, false, true}),
                         [](const auto& info) { return std::string(info.param.mode).substr(std::string("LevelMode_").size()); });

class Hud : public LevelInterfaceTestSupport::LevelInterfaceRig {};

TEST_F(Hud, NumbersFollowTheJudgeAndTheBarTheMusic) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    MainUI& hud = *module->MainUIObj();
    // Empty before the music starts (the smoothing's own small lead aside).
    EXPECT_LT(hud.whiteProgressImage->rect().width(), 0.001f * hud.progressContainer->rect().width());
    judge->scores = 120;
    judge->combo = 36;
    player->UnPause();
    Frames(600); // ten seconds of the thirty
    EXPECT_EQ(hud.scoresLabel->text, "120");
    EXPECT_EQ(hud.comboLabel->text, "36");
    const float share = static_cast<float>(player->Time_sec_smooth() / player->Length_sec());
    // Ten seconds of thirty give a share of about 0.33. This guard proves the music moved;
    // otherwise an empty bar at share 0 would pass the next check.
    EXPECT_GT(share, 0.3f);
    EXPECT_NEAR(hud.whiteProgressImage->rect().width(), share * hud.progressContainer->rect().width(), 1.0f);
    EXPECT_EQ(hud.whiteProgressImage->rect().position.x, hud.progressContainer->rect().position.x); // grows from the left
    // About 20 seconds remain and 25 are allowed. At 29.8 of 30 seconds the share is already
    // 0.993, hence the 0.99 below.
    ASSERT_TRUE(RunUntil([&] { return player->Time_sec_smooth() > 29.8; }, 60 * 25));
    Frames(1);
    EXPECT_GT(hud.whiteProgressImage->rect().width(), 0.99f * hud.progressContainer->rect().width()); // full at the end
    EXPECT_LE(hud.whiteProgressImage->rect().width(), hud.progressContainer->rect().width());
}

} // namespace
