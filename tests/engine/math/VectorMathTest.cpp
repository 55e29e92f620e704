/*
 * Checks the vector helpers on values that can be worked out by hand, with the degenerate inputs
 * (zero vectors, zero normals, overshooting steps) beside the ordinary ones.
 */
#include "engine/math/VectorMath.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorMath, AnglesInDegreesWithSignFromTheAxis) {
    EXPECT_FLOAT_EQ(Angle(vec3::right, vec3::up), 90.0f);
    EXPECT_FLOAT_EQ(Angle(vec3::right, vec3::left), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_FLOAT_EQ(Angle(vec3::zero, vec3::up), 0.0f);
    // Swapping the two directions flips the sign while the axis stays the same.
    EXPECT_FLOAT_EQ(SignedAngle(vec3::right, vec3::forward, vec3::up), -90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(vec3::forward, vec3::right, vec3::up), 90.0f);
}

TEST(VectorMath, NormalizedGivesZeroForTinyVectors) {
    ExpectNear(Normalized(Vector3{0.0f, 3.0f, 4.0f}), {0.0f, 0.6f, 0.8f});
    ExpectNear(Normalized(Vector3{1e-7f, 0.0f, 0.0f}), vec3::zero);
    EXPECT_FLOAT_EQ(Magnitude(Normalized(Vector2{5.0f, 5.0f})), 1.0f);
}

TEST(VectorMath, ProjectionAndClamping) {
    // The normal has length 5, so its squared length must be divided out: 10 / 25 * 5 removes
    // exactly the 2 in y.
    ExpectNear(ProjectOnPlane({1.0f, 2.0f, 3.0f}, {0.0f, 5.0f, 0.0f}), {1.0f, 0.0f, 3.0f});
    ExpectNear(ProjectOnPlane({1.0f, 2.0f, 3.0f}, vec3::zero), {1.0f, 2.0f, 3.0f});
    // Length 5 is scaled down to 1, while the next vector of length 0.5 is under the limit and
    // stays.
    ExpectNear(ClampMagnitude({3.0f, 4.0f, 0.0f}, 1.0f), {0.6f, 0.8f, 0.0f});
    ExpectNear(ClampMagnitude({0.3f, 0.4f, 0.0f}, 1.0f), {0.3f, 0.4f, 0.0f});
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3{1.0f, 2.0f, 2.0f}), 9.0f);
    EXPECT_FLOAT_EQ(Distance(Vector3{1.0f, 0.0f, 0.0f}, Vector3{1.0f, 3.0f, 4.0f}), 5.0f);
}

TEST(VectorMath, LerpAndMoveTowardsStopAtTheTarget) {
    ExpectNear(Lerp(vec3::zero, {2.0f, 0.0f, 0.0f}, 0.25f), {0.5f, 0.0f, 0.0f});
    ExpectNear(Lerp(vec3::zero, {2.0f, 0.0f, 0.0f}, 3.0f), {2.0f, 0.0f, 0.0f});
    ExpectNear(MoveTowards(vec3::zero, {0.0f, 0.0f, 10.0f}, 4.0f), {0.0f, 0.0f, 4.0f});
    // Only 1 unit remains of an allowed 4, so the step ends on the target.
    ExpectNear(MoveTowards(vec3::zero, {0.0f, 0.0f, 1.0f}, 4.0f), {0.0f, 0.0f, 1.0f});
}

}  // namespace
}  // namespace engine
