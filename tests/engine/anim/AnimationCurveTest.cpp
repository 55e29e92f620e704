/*
 * Samples curves built by the two factories, from a key list and by default, both between their
 * keys and outside them.
 */
#include "engine/anim/AnimationCurve.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(5.0f), 3.0f);

    const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);

    // The keys are given latest first, so a front time of 0 shows that construction sorts them.
    engine::AnimationCurve keys({{1.0f, 5.0f}, {0.0f, 1.0f}});
    EXPECT_FLOAT_EQ(keys.keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(3.0f), 0.0f);
}

}  // namespace
