/*
 * Evaluates AnimationCurve at, between and outside its keys, and checks how AddKey orders them. A
 * Keyframe is given as time, value, in tangent and out tangent; each segment uses the out tangent
 * of its earlier key and the in tangent of its later one.
 */
#include "Engine/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    // The steep tangents must have no effect, as there is no second key to form a segment.
    const AnimationCurve one{{0.5f, 2.0f, 7.0f, 7.0f}};
    for (float t : {-10.0f, 0.5f, 3.0f}) EXPECT_EQ(one.Evaluate(t), 2.0f);
}

TEST(AnimationCurve, ClampsOutsideItsKeys) {
    const AnimationCurve c = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    EXPECT_EQ(c.Evaluate(-5.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(5.0f), 3.0f);
    // NaN reads as the first key's value and does not spread into the result.
    EXPECT_EQ(c.Evaluate(std::nanf("")), 1.0f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Matching tangents make a straight line exact.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 5.0f);
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_FLOAT_EQ(line.Evaluate(t), 1.0f + 2.0f * t);
    // Flat tangents: smoothstep, symmetric about the middle.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Smoothstep is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.75f), 0.84375f);
    // Uneven key spacing scales the tangents by the segment's length: slope 1 over [0, 4] from 0
    // to 4 is a straight line too.
    const AnimationCurve wide{{0.0f, 0.0f, 1.0f, 1.0f}, {4.0f, 4.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(wide.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(wide.Evaluate(3.0f), 3.0f);
}

// AddKey returns the index where the key landed, or -1 when it refuses one. A second key at time 2
// is refused and does not overwrite the first, so 20 stays.
TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey({2.0f, 20.0f}), 0);
    EXPECT_EQ(c.AddKey({1.0f, 10.0f}), 0);
    EXPECT_EQ(c.AddKey({3.0f, 30.0f}), 2);
    EXPECT_EQ(c.AddKey({2.0f, 99.0f}), -1);
    EXPECT_EQ(c.AddKey({std::nanf(""), 1.0f}), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 20.0f);
    EXPECT_EQ(c.Evaluate(2.0f), 20.0f);
}

// The hold ends exactly at the later key, whose own value 5 applies from time 1.
TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}
