/*
 * Tests the end screen against a judge whose numbers are set by hand: which figures and stars it
 * shows, what it pays into the player's record, and what its buttons ask of the level logic. A
 * test builds the interface for a mode, fills in the judge, and runs a frame for the screen to
 * notice the outro. Scored modes pay the total, while the free and cinematic modes show the
 * caption alone.
 */
#include "UI/Modules/SplineCarModules/EndScreenUI.h"

#include "Constants/CommonConstants.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "LevelInterfaceRig.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UIUtils/CanvasGroupASetterCurve.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Constants::CommonConstants;
using Korvane::PlayerInfo::PlayerStorage;

class EndScreen : public LevelInterfaceTestSupport::LevelInterfaceRig {
protected:
    EndScreenUI& End() { return *module->EndScreenUIObj(); }
    int ActiveStars() {
        int n = 0;
        for (auto& star : End().stars) n += star->activeSelf() ? 1 : 0;
        return n;
    }
    // Changes nothing but the judge's fields; the screen reacts in the frames that follow, so each
    // caller runs one before checking.
    void FinishRace(int scores, int combo, int stars, int maxCrystals) {
        judge->scores = scores;
        judge->combo = combo;
        judge->stars = stars;
        judge->maxCrystals = maxCrystals;
        judge->outro = true;
    }
};

TEST_F(EndScreen, StandardRunShowsTheNumbersAndPaysTheTotalOnce) {
    PlayerStorage::CurrData().coins = 1000;
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(5);
    EXPECT_FALSE(End().groupAlphaSetter->gameObject().activeSelf());
    FinishRace(120, 36, 2, 80);
    Frames(1);
    ASSERT_TRUE(End().EndScreenIsShown());
    EXPECT_TRUE(End().groupAlphaSetter->gameObject().activeSelf());
    EXPECT_EQ(End().trackInfoLabel->text, "Kavinsky - Night Drive");
    // The maximum is the crystal count times the cost of one: 80 * 2 = 160.
    EXPECT_EQ(End().beatsCountValue->text, "120 / 160");
    EXPECT_EQ(End().comboValue->text, "36");
    // The total is the points plus the combo, 120 + 36 = 156, and the same sum is paid: 1000 + 156
    // = 1156 coins.
    EXPECT_EQ(End().scoresValue->text, "156");
    EXPECT_EQ(ActiveStars(), 2);
    EXPECT_EQ(PlayerStorage::CurrData().coins, 1156);

    Frames(300);
    End().ShowEndScreen(); // a second call, as a stray binding would make
    EXPECT_EQ(PlayerStorage::CurrData().coins, 1156);
    EXPECT_GT(End().groupAlphaSetter->group->alpha, 0.95f); // faded in

    // Forget drops the record held in memory, so the coins checked below have to come back through
    // LoadLocal.
    PlayerStorage::Forget(); // the record was saved to the file
    PlayerStorage::LoadLocal();
    EXPECT_EQ(PlayerStorage::CurrData().coins, 1156);
}

TEST_F(EndScreen, HardRunEndingAtAPillarMidTrackPaysTheScoreSoFar) {
    Build(CommonConstants::levelArgs_mode_hard);
    player->UnPause();
    // Five seconds into a track of thirty, so the outro comes from the judge and not from the end
    // of the music.
    Frames(300);
    FinishRace(14, 0, 0, 80); // the first pillar: combo gone
    Frames(1);
    EXPECT_TRUE(End().EndScreenIsShown());
    EXPECT_EQ(End().scoresValue->text, "14");
    EXPECT_EQ(ActiveStars(), 0);
    // The rig starts with a new player, so the 14 coins are the whole payment.
    EXPECT_EQ(PlayerStorage::CurrData().coins, 14);
}

struct QuietCase {
    const char* mode;
};
// Adds the parameter through WithParamInterface, because EndScreen is already a gtest fixture and
// TestWithParam would bring in a second Test base.
class QuietEndScreen : public EndScreen, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietEndScreen, ShowsTheCaptionButNoStatsAndPaysNothing) {
    Build(GetParam().mode);
    Frames(1);
    EXPECT_FALSE(End().statsGo->activeSelf());
    // The judge does hold points and stars, so the zeros below come from the mode; a scored run
    // would pay 50 + 10 = 60.
    FinishRace(50, 10, 3, 80);
    Frames(1);
    EXPECT_TRUE(End().EndScreenIsShown());
    EXPECT_EQ(End().trackInfoLabel->text, "Kavinsky - Night Drive");
    EXPECT_EQ(ActiveStars(), 0);
    EXPECT_EQ(End().scoresValue->text, "0");
    EXPECT_EQ(PlayerStorage::CurrData().coins, 0);
}

// The test name is the mode without its first ten characters, so each mode listed here has to
// begin with LevelMode_.
INSTANTIATE_TEST_SUITE_P(Modes, QuietEndScreen,
                         ::testing::Values(QuietCase{CommonConstants::levelArgs_mode_free},
                                           QuietCase{CommonConstants::levelArgs_mode_cinematic}),
                         [](const auto& info) { return std::string(info.param.mode).substr(std::string("LevelMode_").size()); });

TEST_F(EndScreen, ButtonsResumeBeforeRestartingOrLeaving) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(1);
    FinishRace(10, 10, 1, 10);
    Frames(1);
    End().Restart();
    End().GoToMenu();
    // The recording logic does not carry out Restart or GoToMenu, so the level survives the first
    // button and both can be tried in one test.
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"UnPause", "Restart", "UnPause", "GoToMenu"}));
}

} // namespace
