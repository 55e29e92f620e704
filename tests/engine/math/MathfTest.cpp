/*
 * Checks scalar helpers for angles, wrapping, interpolation, stepping and comparison, mostly at
 * their edges: negative input, equal ends, a zero time step and signed zero. Most cases are single
 * calls, but SmoothDamp keeps its velocity in the caller's variable, so its tests run many frames
 * and pass the same one back in.
 */
#include "engine/math/Mathf.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct AngleCase {
    float current;
    float target;
    float expected;
};

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie above -180 and up to 180. From 350 to 10 the short way is 20 forwards through
    // 360, and 540 is first reduced to 180.
    const AngleCase cases[] = {
        {10, 30, 20},  {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {0, 540, 180}, {-720, 0, 0},  {45, -45, -90},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.expected) << c.current << " -> " << c.target;
    }
}

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeValues) {
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Repeat(7.0f, 3.0f), 1.0f);
    // The value runs up to 2 and back down over a period of 4, so 3 gives 1 and 4 gives 0; -1
    // wraps to 3 and also gives 1.
    EXPECT_FLOAT_EQ(PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(Mathf, InterpolationClampsOnlyWhereItSays) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would mean dividing by zero; the result is 0.
    EXPECT_FLOAT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // A step of 3 from 9 would pass 10, so the target itself is returned.
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The turn goes up through 360, a gap of 20 degrees. A step of 5 stops at 355; a step of 30
    // covers the gap and lands on 10.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float position = 0.0f;
    float velocity = 0.0f;
    // 300 frames of 1/60 s are 5 s, many times the smoothing time of 0.3 s, so the motion has time
    // to settle.
    for (int frame = 0; frame < 300; ++frame) {
        const float previous = position;
        position = SmoothDamp(position, 10.0f, velocity, 0.3f, kInfinity, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f);
        ASSERT_GE(position, previous);
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroTimeStep) {
    float velocity = 0.0f;
    float position = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        const float next = SmoothDamp(position, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
        // At most 5 units per second over 0.1 s allows 0.5 per frame; the small extra is for float
        // rounding.
        EXPECT_LE(next - position, 5.0f * 0.1f + 1e-4f);
        position = next;
    }
    // With no time passed the position must stay, and a velocity worked out by dividing by the
    // time step would become NaN.
    const float still = SmoothDamp(position, 1000.0f, velocity, 0.1f, 5.0f, 0.0f);
    EXPECT_FLOAT_EQ(still, position);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    // The margin grows with the numbers: 0.5 is close enough at a million, while 0.00001 is too
    // much at 1.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, kEpsilon));
    // Next to zero the margin is tiny: kEpsilon still counts as equal to 0, but 1e-40 does not.
    EXPECT_FALSE(Approximately(0.0f, 1e-40f));
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(-3.0f), -1.0f);
}

}  // namespace
}  // namespace engine
