/*
 * Checks that the binder passes its spectrum to the target component when it starts, and that
 * unsuitable or absent targets do no harm.
 */
#include "Effects/SpectrumFlowBind.h"

#include "Effects/SpectrumRig.h"
#include "Effects/SpectrumScaleReaction.h"

#include <gtest/gtest.h>

using Korvane::Effects::SpectrumFlowBind;
using Korvane::Effects::SpectrumScaleReaction;

namespace {

using SpectrumFlowBindTest = EffectsTestSupport::SpectrumRig;

TEST_F(SpectrumFlowBindTest, HandsItsSpectrumToAnObserverAtStart) {
    auto& go = Engine::GameObject::Create("Visualizer");
    auto& reaction = go.AddComponent<SpectrumScaleReaction>();
    auto& bind = Engine::GameObject::Create("Bind").AddComponent<SpectrumFlowBind>();
    bind.SpectrumFlow = flow;
    bind.target = &reaction;
    // Still empty before the first frame: the hand-over belongs to the start, not to setting the
    // fields.
    EXPECT_FALSE(reaction.SpectrumFlowMonoBeh());
    Frames(1);
    EXPECT_EQ(reaction.SpectrumFlowMonoBeh().get(), flow);
}

TEST_F(SpectrumFlowBindTest, ATargetThatIsNoObserverOrIsMissingIsLeftAlone) {
    auto& other = Engine::GameObject::Create("Plain").AddComponent<SpectrumFlowBind>();
    auto& bind = Engine::GameObject::Create("Bind").AddComponent<SpectrumFlowBind>();
    bind.SpectrumFlow = flow;
    // The target is itself a binder. It has a `SpectrumFlow` field but is no observer, so that
    // field must stay empty.
    bind.target = &other;
    auto& empty = Engine::GameObject::Create("Empty").AddComponent<SpectrumFlowBind>();
    empty.SpectrumFlow = flow;
    Frames(2);
    EXPECT_FALSE(other.SpectrumFlow);
}

} // namespace
