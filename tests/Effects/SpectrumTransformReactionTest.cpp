/*
 * Checks how loudness spins an object about its own axis. Each frame the target angle grows by
 * loudness × coeff × dt degrees, signed by the direction, and the rotation covers the fraction
 * `smooth` of the way to it. That fraction is applied per frame and is not multiplied by dt. The
 * direction is settled while the object is built, so it can be read before any frame has run.
 */
#include "Effects/SpectrumTransformReaction.h"

#include "Effects/SpectrumRig.h"
#include "Engine/Core/Random.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using Korvane::Effects::SpectrumTransformReaction;

namespace {

// Same rotation up to sign.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative describe the same rotation, hence the absolute dot product.
    // Rounding can push it just above 1, where acos has no result, so the message limits it first.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-6f) << "angle apart: "
        << glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))) << " degrees";
}

struct SpinCase {
    const char* name;
    float coeff, sum, smooth;
    double dt;
    int frames;
    float expectedDegrees; // about the object's own axis, from its start rotation
};

class SpectrumTransformReactionTest : public EffectsTestSupport::SpectrumRig,
                                      public ::testing::WithParamInterface<SpinCase> {
protected:
    SpectrumTransformReaction& MakeReaction(glm::quat start, glm::vec3 axis, bool randomDirection = false) {
        // The start rotation, the axis and the random flag are all in place before Awake, which
        // runs when Build ends.
        return *Build([&] {
            auto& go = Engine::GameObject::Create("Arc");
            go.transform().SetRotation(start);
            auto& r = go.AddComponent<SpectrumTransformReaction>();
            r.axis = axis;
            r.randRotationDirection = randomDirection;
            return &r;
        });
    }
};

TEST_P(SpectrumTransformReactionTest, SpinsAboutItsOwnAxisTowardsTheAccumulatedTarget) {
    const SpinCase& c = GetParam();
    // Turned so that its own z axis points along the world's -y: a world-axis spin would differ.
    const glm::quat start = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    auto& reaction = MakeReaction(start, {0, 0, 2}); // the axis need not be unit length
    reaction.coeff = c.coeff;
    reaction.smooth = c.smooth;
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = c.sum;
    Frames(c.frames, c.dt);
    // The spin stands on the right of `start`, which applies it in the object's own frame; on the
    // left it would turn about the world's z axis.
    ExpectSameRotation(reaction.transform().rotation(),
                       start * glm::angleAxis(glm::radians(c.expectedDegrees), glm::vec3(0, 0, 1)));
}

// One frame at loudness 2 gives 2 × 90 × 0.5 = 90 degrees. With smooth 0.5 the 45-degree step is
// halved to 22.5; if dt also scaled the fraction it would be 11.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumTransformReactionTest,
    ::testing::Values(
        // target step = sum × coeff × dt degrees per frame
        SpinCase{"SmoothOneFollowsTheTarget", 90, 1, 1, 0.5, 1, 45},
        SpinCase{"LouderSpinsFaster", 90, 2, 1, 0.5, 1, 90},
        SpinCase{"SmoothHalfCoversHalfTheAngle", 90, 1, 0.5f, 0.5, 1, 22.5f},
        // second frame: target 90, halfway from 22.5
        SpinCase{"SmoothIsAFixedFractionPerFrame", 90, 1, 0.5f, 0.5, 2, 56.25f},
        // a 400-degree target is a 40-degree turn: halfway is 20, not 200
        SpinCase{"PastAFullTurnItTakesTheShortWay", 400, 1, 0.5f, 1, 1, 20},
        SpinCase{"SilenceStandsStill", 90, 0, 1, 0.5, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpectrumTransformReactionTest, WithoutRandomDirectionEveryObjectSpinsPositively) {
    Engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MakeReaction({1, 0, 0, 0}, {0, 1, 0}).direction(), 1.0f);
}

TEST_F(SpectrumTransformReactionTest, RandomDirectionPicksBothSigns) {
    // A fixed seed makes the picks the same on each run.
    Engine::Random::InitState(7);
    int negative = 0;
    std::vector<SpectrumTransformReaction*> reactions;
    for (int i = 0; i < 40; ++i) reactions.push_back(&MakeReaction({1, 0, 0, 0}, {0, 1, 0}, true));
    for (auto* r : reactions) negative += r->direction() < 0;
    // Anything from 6 to 34 negatives out of 40 passes, so the test asks for a real mix and not
    // for an even split.
    EXPECT_GT(negative, 5);
    EXPECT_LT(negative, 35);

    // A negative one turns the other way.
    SpectrumTransformReaction* reverse = nullptr;
    for (auto* r : reactions)
        if (r->direction() < 0) reverse = r;
    reverse->coeff = 90;
    reverse->smooth = 1;
    reverse->SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 1;
    Frames(1, 0.5);
    // The step is 1 × 90 × 0.5 = 45 degrees, made negative by the direction, and smooth 1 covers
    // it in the single frame.
    ExpectSameRotation(reverse->transform().rotation(), glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0)));
}

TEST_F(SpectrumTransformReactionTest, WithoutASpectrumTheRotationIsUntouched) {
    const glm::quat start = glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3)));
    auto& reaction = MakeReaction(start, {0, 1, 0});
    reaction.coeff = 90;
    reaction.smooth = 1;
    flow->spectrum_sum = 1;
    Frames(10);
    // Compared exactly, which leaves no room even for the rounding of a tiny turn.
    EXPECT_EQ(reaction.transform().rotation(), start);
}

} // namespace
