/*
 * Checks how loudness stretches an object. The target is the scale held at the start plus axis ×
 * coeff × loudness, and each frame the local scale covers smooth × dt of the distance left, at
 * most all of it. Tests set the fields after adding the component but before the first frame, when
 * the base scale is taken.
 */
#include "Effects/SpectrumScaleReaction.h"

#include "Effects/SpectrumRig.h"

#include <gtest/gtest.h>

using Korvane::Effects::SpectrumScaleReaction;

namespace {

struct ScaleCase {
    const char* name;
    glm::vec3 baseScale, axis;
    float coeff, sum, smooth;
    double dt;
    int frames;
    glm::vec3 expected;
};

class SpectrumScaleReactionTest : public EffectsTestSupport::SpectrumRig,
                                  public ::testing::WithParamInterface<ScaleCase> {
protected:
    SpectrumScaleReaction& MakeReaction(glm::vec3 baseScale) {
        // The scale is set before any frame runs, so it becomes the base that the reaction works
        // from.
        auto& go = Engine::GameObject::Create("Obelisk");
        go.transform().SetLocalScale(baseScale);
        return go.AddComponent<SpectrumScaleReaction>();
    }
};

TEST_P(SpectrumScaleReactionTest, LocalScaleFollowsBasePlusAxisTimesLoudness) {
    const ScaleCase& c = GetParam();
    auto& reaction = MakeReaction(c.baseScale);
    reaction.axis = c.axis;
    reaction.coeff = c.coeff;
    reaction.smooth = c.smooth;
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = c.sum;
    Frames(c.frames, c.dt);
    const glm::vec3 s = reaction.transform().localScale();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], c.expected[i], 1e-5f) << "axis " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumScaleReactionTest,
    ::testing::Values(
        // target (1, 2, 1); factor smooth × dt = 0.1
        ScaleCase{"OneFrameCoversATenth", {1, 1, 1}, {0, 1, 0}, 2, 0.5f, 6, 1.0 / 60, 1, {1, 1.1f, 1}},
        ScaleCase{"TwoFrames", {1, 1, 1}, {0, 1, 0}, 2, 0.5f, 6, 1.0 / 60, 2, {1, 1.19f, 1}},
        ScaleCase{"UpAxisNeverTouchesXOrZ", {0.5f, 3, 0.25f}, {0, 1, 0}, 4, 1, 6, 1.0 / 60, 300,
                  {0.5f, 7, 0.25f}},
        ScaleCase{"PerAxisWeights", {2, 2, 2}, {1, 0.5f, 0}, 1, 1, 100, 0.1, 1, {3, 2.5f, 2}},
        ScaleCase{"NegativeCoeffShrinks", {2, 2, 2}, {1, 1, 1}, -1, 0.5f, 100, 0.1, 1, {1.5f, 1.5f, 1.5f}},
        ScaleCase{"SilenceKeepsTheBaseScale", {1.5f, 1.5f, 1.5f}, {1, 1, 1}, 3, 0, 6, 1.0 / 60, 30, {1.5f, 1.5f, 1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpectrumScaleReactionTest, WithoutASpectrumTheScaleIsUntouched) {
    auto& reaction = MakeReaction({1, 2, 3});
    reaction.axis = {1, 1, 1};
    reaction.coeff = 5;
    // Loud, but never handed to the reaction. Had it been used, the scale would head for (6, 7,
    // 8).
    flow->spectrum_sum = 1;
    Frames(10);
    EXPECT_EQ(reaction.transform().localScale(), glm::vec3(1, 2, 3));
}

TEST_F(SpectrumScaleReactionTest, ALateSpectrumBreathesAroundTheScaleAtStart) {
    auto& reaction = MakeReaction({1, 1, 1});
    reaction.axis = {1, 1, 1};
    reaction.coeff = 1;
    reaction.smooth = 100;
    Frames(1); // start: the base scale is taken now
    // Changed after the base was taken, so it must not count: the result is 1 + 1 × 0.5 = 1.5, not
    // 5.5. Smooth 100 at 1/60 s covers the whole way in one frame.
    reaction.transform().SetLocalScale({5, 5, 5});
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 0.5f;
    Frames(1);
    EXPECT_EQ(reaction.transform().localScale(), glm::vec3(1.5f));
}

} // namespace
