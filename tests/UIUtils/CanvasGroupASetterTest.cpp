/*
 * Checks two components that fade a canvas group towards a minimum or maximum, one using its
 * position directly as alpha and the other sending it through a curve. Each test sets a state,
 * runs frames of known length and reads the group's alpha.
 */
#include "UIUtils/CanvasGroupASetterCurve.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class Faders : public TestSupport::WorldFixture {};

TEST_F(Faders, FollowTheirStateAtTheirRateThroughTheCurve) {
    auto& go = Engine::World::Get().CreateObject("fader");
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    auto& fader = go.AddComponent<UIUtils::CanvasGroupASetterCurve>();
    fader.lerpSpeed = 6;
    fader.curve = Engine::AnimationCurve::Linear(0, 0, 1, 0.5f); // the curve halves every alpha
    ASSERT_EQ(fader.group.get(), &group);                       // found on the same object
    fader.SetState(true);
    // One frame of 0.1 s at rate 6 moves the position from 0 to 0.6, and the curve turns that into
    // an alpha of 0.3.
    Frames(1, 0.1);
    EXPECT_NEAR(fader.Curr(), 0.6f, 1e-6f);
    EXPECT_NEAR(group.alpha, 0.3f, 1e-6f);
    Frames(60, 0.1);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    fader.ToMinNow();
    EXPECT_EQ(group.alpha, 0.0f);
    fader.SetState(false);
    Frames(1);
    EXPECT_EQ(group.alpha, 0.0f); // stays down: the fade position jumped too
}

TEST_F(Faders, PlainFaderUsesThePositionAsAlphaAndCanStartAtMinOnEnable) {
    auto& go = Engine::World::Get().CreateObject("fader");
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    auto& fader = go.AddComponent<UIUtils::CanvasGroupASetter>();
    fader.toMinNowOnEnable = true;
    fader.min = 0.2f;
    fader.max = 0.9f;
    go.SetActive(false);
    // Set while the object is inactive, so the 0.2 read after activation can only come from
    // enabling the fader.
    group.alpha = 1;
    go.SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha, 0.2f);
    fader.lerpSpeed = 1000; // one frame reaches the target
    fader.SetState(true);
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha, 0.9f);
}

} // namespace
