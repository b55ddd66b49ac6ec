/*
 * Samples one three-colour gradient in both modes through a table of times and expected RGBA
 * values, then checks gradients that lack keys. Colour and alpha have separate keys at different
 * times, so each is looked up on its own and the two are joined in the result.
 */
#include "Engine/Math/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::Gradient;
using Engine::GradientMode;

// Red at 0, green at 0.5, blue at 1; alpha 0 at 0.25 rising to 1 at 0.75.
Gradient ThreeKeys(GradientMode mode) {
    // The colour keys are passed out of order on purpose: the gradient has to sort them by time
    // itself.
    return Gradient({{{0, 0, 1}, 1.0f}, {{1, 0, 0}, 0.0f}, {{0, 1, 0}, 0.5f}}, {{0, 0.25f}, {1, 0.75f}}, mode);
}

struct GradientCase {
    const char* name;
    GradientMode mode;
    float time;
    glm::vec4 expected;
};

class GradientTest : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTest, Evaluates) {
    const GradientCase& c = GetParam();
    const glm::vec4 got = ThreeKeys(c.mode).Evaluate(c.time);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-6f) << "channel " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientTest,
    ::testing::Values(GradientCase{"Start", GradientMode::Blend, 0.0f, {1, 0, 0, 0}},
                      GradientCase{"QuarterBlendsRedToGreen", GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0}},
                      GradientCase{"MiddleKey", GradientMode::Blend, 0.5f, {0, 1, 0, 0.5f}},
                      GradientCase{"ThreeQuarters", GradientMode::Blend, 0.75f, {0, 0.5f, 0.5f, 1}},
                      GradientCase{"AboveOneIsClamped", GradientMode::Blend, 7.0f, {0, 0, 1, 1}},
                      GradientCase{"BelowZeroIsClamped", GradientMode::Blend, -3.0f, {1, 0, 0, 0}},
                      GradientCase{"NotANumberReadsAsZero", GradientMode::Blend,
                                   std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 0}},
                      GradientCase{"FixedHoldsTheNextKey", GradientMode::Fixed, 0.3f, {0, 1, 0, 1}},
                      GradientCase{"FixedAtAKeyIsThatKey", GradientMode::Fixed, 0.5f, {0, 1, 0, 1}},
                      GradientCase{"FixedBeforeTheFirstAlphaKey", GradientMode::Fixed, 0.1f, {0, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradientDefaults, WithoutKeysItIsOpaqueWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.4f), glm::vec4(1));
    // Missing alpha keys mean alpha 1, and a single colour key holds at all times.
    EXPECT_EQ(Gradient({{{0.2f, 0.4f, 0.6f}, 0.3f}}, {}).Evaluate(0.9f), glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

} // namespace
