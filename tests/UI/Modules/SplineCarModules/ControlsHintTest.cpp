/*
 * Tests when the steering hint appears over a level and when it goes. One test follows a player
 * who steers, which hides the hint and saves a flag that keeps it hidden in the next level; the
 * other lets it time out, which leaves the flag unset, and then builds levels where nobody steers.
 * Each new level replaces the last through Build.
 */
#include "UI/Modules/SplineCarModules/ControlsHint.h"

#include "Characters/SplineCar.h"
#include "Constants/CommonConstants.h"
#include "Engine/Services/Localization.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "LevelInterfaceRig.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::UI::Modules::SplineCarModules;
using Korvane::Constants::CommonConstants;

class ControlsHintTest : public LevelInterfaceTestSupport::LevelInterfaceRig {
protected:
    // The true includes inactive children, as the tests look the hint up after it has been hidden.
    ControlsHint* Hint() { return module->gameObject().GetComponentInChildren<ControlsHint>(true); }
    void TearDown() override {
        // The autoplay setting is static and would carry over into later tests, so it is cleared
        // even when a test has stopped early.
        ControlUI::SetAutoplay(false);
        LevelInterfaceRig::TearDown();
    }
};

TEST_F(ControlsHintTest, ShowsInTheFirstRacesUntilThePlayerSteersThenNeverAgain) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(60);
    ControlsHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->gameObject().activeInHierarchy());
    EXPECT_GT(hint->group->alpha, 0.5f);
    EXPECT_EQ(hint->label->text, Engine::Localization::Get(ControlsHint::HintFor("ControlTaps")));

    module->ControlUIObj()->tapsControl->MoveRight(); // the player changes lane
    Frames(120);
    EXPECT_FALSE(hint->gameObject().activeInHierarchy());
    Engine::PlayerPrefs::Reload(); // it was saved, not only set
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ControlsHint::prefs_controlsHintDone, 0), 1);

    // Build points module at the new interface, so the old one has to be destroyed while module
    // still leads to it.
    Engine::Destroy(module->gameObject());
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(2);
    ASSERT_NE(Hint(), nullptr);
    EXPECT_FALSE(Hint()->gameObject().activeInHierarchy());
}

TEST_F(ControlsHintTest, FadesByItselfAndIsNotShownWhereNobodySteers) {
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(60 * 11); // past its nine seconds of race
    EXPECT_FALSE(Hint()->gameObject().activeInHierarchy());
    // The 0 passed in is the default, so this also holds when the key was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ControlsHint::prefs_controlsHintDone, 0), 0); // the next race shows it again

    Engine::Destroy(module->gameObject());
    Build(CommonConstants::levelArgs_mode_cinematic);
    Frames(2);
    EXPECT_FALSE(Hint()->gameObject().activeInHierarchy());
    Engine::Destroy(module->gameObject());
    // Set before Build, so that the new interface finds autoplay on from its start.
    ControlUI::SetAutoplay(true);
    Build(CommonConstants::levelArgs_mode_standard);
    Frames(2);
    EXPECT_FALSE(Hint()->gameObject().activeInHierarchy());
}

} // namespace
