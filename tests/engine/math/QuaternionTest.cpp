/*
 * Checks rotations built from Euler angles in degrees: round trips, the angle between two
 * rotations, interpolation, limited steps and inverses. Results are mostly compared as rotations
 * or by what they do to a vector, since one rotation can be written in more than one way.
 */
#include "engine/math/Quaternion.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Compares by angle and not by component, because q and -q are the same rotation. The tolerance is
// 0.05 degrees.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(Angle(actual, expected), 0.0f, 0.05f);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // The angles themselves may come back different, so the rotations are compared. 89 degrees is
    // close to the pole at 90, where Euler angles stop being unique.
    const Vector3 cases[] = {{30, 45, 60}, {0, 270, 0}, {350, 10, 180}, {89, 0, 0}};
    for (const Vector3& degrees : cases)
        ExpectSameRotation(Euler(EulerAngles(Euler(degrees))), Euler(degrees));
}

TEST(Quaternion, AngleBetweenRotations) {
    EXPECT_NEAR(Angle(kIdentityRotation, Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Euler(0, 90, 0), Euler(0, -90, 0)), 180.0f, 1e-3f);
    EXPECT_EQ(Angle(Euler(10, 20, 30), Euler(10, 20, 30)), 0.0f);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    ExpectSameRotation(Slerp(kIdentityRotation, Euler(0, 90, 0), 0.5f), Euler(0, 45, 0));
    // A factor of 2 is clamped to 1 and gives the target.
    ExpectSameRotation(Slerp(kIdentityRotation, Euler(0, 90, 0), 2.0f), Euler(0, 90, 0));
    ExpectSameRotation(Lerp(kIdentityRotation, Euler(0, 90, 0), 0.5f), Euler(0, 45, 0));
    const Quaternion q = Euler(0, 30, 0);
    // Halfway between q and -q a plain blend of components would be zero, so one sign has to be
    // flipped first.
    ExpectSameRotation(Lerp(q, -q, 0.5f), q);  // -q is the same rotation
    ExpectSameRotation(Slerp(q, -q, 0.5f), q);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion target = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(kIdentityRotation, RotateTowards(kIdentityRotation, target, 10.0f)), 10.0f, 1e-2f);
    // The limit of 500 is more than the 90 degrees left, so the target is reached without turning
    // past it.
    ExpectSameRotation(RotateTowards(kIdentityRotation, target, 500.0f), target);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
    // Opposite directions have a zero cross product and so no single turning axis. Any half turn
    // that lands on the target is accepted, as only the end direction is checked.
    const std::pair<Vector3, Vector3> cases[] = {{vec3::right, vec3::forward},
                                                 {vec3::up, vec3::down},
                                                 {vec3::right, vec3::left},
                                                 {{1, 2, 3}, {-2, 0, 1}}};
    for (const auto& [from, to] : cases) {
        // Both sides are normalized because a rotation keeps length, and the vectors in the last
        // pair differ in theirs.
        ExpectNear(FromToRotation(from, to) * glm::normalize(from), glm::normalize(to));
    }
    ExpectSameRotation(FromToRotation(vec3::up, vec3::up), kIdentityRotation);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Euler(20, 130, -40);
    ExpectSameRotation(Inverse(q) * q, kIdentityRotation);
    // The right-hand factor acts first: q turns the vector and the inverse turns it back.
    ExpectNear(Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
}

}  // namespace
}  // namespace engine
