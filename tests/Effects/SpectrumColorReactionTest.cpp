/*
 * Checks how loudness becomes a material colour. A test writes `spectrum_sum` and steps frames;
 * the reaction moves its gradient position towards loudness times `tCoeff`, evaluates the gradient
 * there, scales the colour by `multiplier` and writes it under `colorName`. The colour goes to the
 * renderer's own material instance, the shared material or a given target. With a spectrum present
 * at the start the position is taken at once, while later frames approach it by lerpSpeed × dt.
 */
#include "Effects/SpectrumColorReaction.h"

#include "Effects/SpectrumRig.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shader.h"

#include <gtest/gtest.h>

using Korvane::Effects::SpectrumColorReaction;

namespace {

// Each call makes a separate material without an "_EmissionColor" property, so HasProperty later
// tells whether a reaction has written to it.
std::shared_ptr<Engine::Material> GlowMaterial() {
    return std::make_shared<Engine::Material>(std::make_shared<Engine::Shader>("glow", ""));
}

// Black to (1, 0.5, 0.25) with alpha rising from 0.5 to 1.
Engine::Gradient TestGradient() { return Engine::Gradient::Linear({0, 0, 0, 0.5f}, {1, 0.5f, 0.25f, 1}); }

class SpectrumColorReactionTest : public EffectsTestSupport::SpectrumRig {
protected:
    // Build holds Awake back until the gradient and the colour name are set. Without a renderer
    // the `renderer` field stays null, so OwnColor must not be called in that case.
    SpectrumColorReaction& MakeReaction(bool withRenderer = true) {
        return *Build([&] {
            auto& go = Engine::GameObject::Create("Arc");
            if (withRenderer) {
                renderer = &go.AddComponent<Engine::MeshRenderer>();
                renderer->SetSharedMaterial(shared);
            }
            auto& r = go.AddComponent<SpectrumColorReaction>();
            r.gradient = TestGradient();
            r.colorName = "_EmissionColor";
            return &r;
        });
    }
    // Gives the material the renderer holds at the moment: the shared one, or the instance once
    // the reaction has taken its own.
    glm::vec4 OwnColor() const { return renderer->sharedMaterial()->GetColor("_EmissionColor"); }

    std::shared_ptr<Engine::Material> shared = GlowMaterial();
    Engine::MeshRenderer* renderer = nullptr;
};

// The gradient position after the loudness moves from `sumAtStart` to `sum`.
struct FollowCase {
    const char* name;
    float sumAtStart, sum, tCoeff, lerpSpeed;
    double dt;
    int frames;
    // May lie above 1, because the position itself is not limited to the gradient's range.
    float expectedT;
};

class SpectrumColorFollowTest : public SpectrumColorReactionTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(SpectrumColorFollowTest, PositionFollowsTheLoudnessTimesTCoeff) {
    const FollowCase& c = GetParam();
    auto& reaction = MakeReaction();
    reaction.tCoeff = c.tCoeff;
    reaction.lerpSpeed = c.lerpSpeed;
    reaction.SetSpectrumFlowMonoBeh(flow);
    // Has to be written before the first frame, because the start reads the loudness to place the
    // position.
    flow->spectrum_sum = c.sumAtStart;
    Frames(1, 0.0); // Start takes the position at once; a zero frame moves nothing
    EXPECT_FLOAT_EQ(reaction.position(), c.sumAtStart * c.tCoeff);

    flow->spectrum_sum = c.sum;
    Frames(c.frames, c.dt);
    EXPECT_NEAR(reaction.position(), c.expectedT, 1e-5f);
    // Evaluate holds the end colour outside 0 to 1, so an expected position of 3 compares with the
    // colour at 1.
    const glm::vec4 expected = TestGradient().Evaluate(c.expectedT);
    const glm::vec4 got = OwnColor();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-5f) << "channel " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumColorFollowTest,
    ::testing::Values(
        // factor = lerpSpeed × dt = 0.1 per frame
        FollowCase{"OneFrameCoversATenth", 0, 0.5f, 1, 6, 1.0 / 60, 1, 0.05f},
        FollowCase{"TwoFrames", 0, 0.5f, 1, 6, 1.0 / 60, 2, 0.095f},
        FollowCase{"TCoeffScalesTheTarget", 0, 0.25f, 2, 6, 1.0 / 60, 1, 0.05f},
        FollowCase{"FallsWhenTheMusicCalms", 0.8f, 0.3f, 1, 6, 1.0 / 60, 1, 0.75f},
        FollowCase{"SteadyHalfApproachesTheMidpoint", 0, 0.5f, 1, 3, 1.0 / 60, 600, 0.5f},
        // lerpSpeed × dt ≥ 1 snaps at once
        FollowCase{"ALongFrameSnaps", 0, 0.5f, 1, 10, 0.25, 1, 0.5f},
        FollowCase{"PositionIsNotClampedButTheGradientIs", 0, 3, 1, 10, 0.25, 1, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpectrumColorReactionTest, MultiplierScalesAllFourChannels) {
    auto& reaction = MakeReaction();
    reaction.multiplier = 2;
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 0.5f;
    Frames(1);
    // At 0.5 the gradient gives (0.5, 0.25, 0.125, 0.75). Doubled, the alpha becomes 1.5, so the
    // result is not cut off at 1.
    const glm::vec4 c = OwnColor();
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 1.5f);
}

TEST_F(SpectrumColorReactionTest, ColoursItsOwnInstanceNotTheSharedMaterial) {
    auto& other = Engine::GameObject::Create("Other").AddComponent<Engine::MeshRenderer>();
    other.SetSharedMaterial(shared);
    auto& reaction = MakeReaction();
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 1;
    Frames(1);
    EXPECT_TRUE(renderer->hasOwnMaterial());
    EXPECT_EQ(OwnColor(), glm::vec4(1, 0.5f, 0.25f, 1));
    // A missing property is stronger proof than an unchanged colour: the shared material was never
    // written to.
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
    EXPECT_EQ(other.sharedMaterial(), shared);
}

TEST_F(SpectrumColorReactionTest, SharedMaterialColouringReachesEveryObjectThatSharesIt) {
    auto& other = Engine::GameObject::Create("Other").AddComponent<Engine::MeshRenderer>();
    other.SetSharedMaterial(shared);
    auto& reaction = MakeReaction();
    reaction.useSharedMaterial = true;
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 1;
    Frames(1);
    // Read through the other renderer, which has no reaction of its own, so the colour can only
    // have come by way of the common material.
    EXPECT_EQ(other.sharedMaterial()->GetColor("_EmissionColor"), glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(OwnColor(), glm::vec4(1, 0.5f, 0.25f, 1));
}

TEST_F(SpectrumColorReactionTest, TargetMaterialIsTheOnlyOneColoured) {
    auto target = GlowMaterial();
    auto& reaction = MakeReaction();
    reaction.useTargetMaterial = true;
    reaction.SetTargetMaterial(target);
    // 100 × 1/60 is above 1, so a single frame reaches the target and the exact comparison below
    // holds.
    reaction.lerpSpeed = 100;
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 1;
    Frames(2);
    EXPECT_EQ(target->GetColor("_EmissionColor"), glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_FALSE(renderer->hasOwnMaterial()) << "no instance is taken for a target-material reaction";
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
}

TEST_F(SpectrumColorReactionTest, WithoutASpectrumTheStartColourStaysUntilOneIsGiven) {
    auto& reaction = MakeReaction();
    // With this speed any use of the loudness would jump straight to the end colour, so five
    // frames at the first colour show that the unconnected flow is ignored.
    reaction.lerpSpeed = 100;
    flow->spectrum_sum = 1;
    Frames(5);
    EXPECT_EQ(OwnColor(), glm::vec4(0, 0, 0, 0.5f)) << "the start sets the gradient's first colour once";

    reaction.SetSpectrumFlowMonoBeh(flow); // late: reacts from the next frame
    Frames(1);
    EXPECT_EQ(OwnColor(), glm::vec4(1, 0.5f, 0.25f, 1));
}

TEST_F(SpectrumColorReactionTest, WithoutRendererOrTargetNothingIsColouredAndNothingFails) {
    // The object gets neither a renderer nor a target material; the frames must still run through
    // with a live spectrum connected.
    auto& reaction = MakeReaction(false);
    reaction.SetSpectrumFlowMonoBeh(flow);
    flow->spectrum_sum = 0.5f;
    Frames(3);
    EXPECT_FALSE(reaction.Rend());
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
}

} // namespace
