/*
 * Checks how transforms combine scale, rotation and offset along a parent chain, re-parent, and
 * find children by path. Each test builds a few scene objects, sets some values in world or local
 * space and reads back the derived ones. Poses are compared with a tolerance, hierarchy links by
 * address.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using engine::Vector3;

namespace {

// The checks are non-fatal, so one call can report several wrong components.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public testing_support::AppTest {};

TEST_F(TransformTest, ChildWorldPoseFollowsTheParent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = SceneObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z into +X; scale 2 doubles the offset.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    // The way back undoes the steps in reverse: minus (10, 0, 0) gives (2, 0, 0), unturning the
    // yaw gives (0, 0, 2), halving gives (0, 0, 1).
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetPosition({5, 0, 0});
    SceneObject& a = SceneObject::Create("a");
    a.transform().SetPosition({1, 2, 3});
    // Without a second argument the world pose stays, so the local x becomes 1 - 5 = -4.
    a.transform().SetParent(&parent.transform());
    ExpectNear(a.transform().position(), {1, 2, 3});
    ExpectNear(a.transform().localPosition(), {-4, 2, 3});
    SceneObject& b = SceneObject::Create("b");
    b.transform().SetPosition({1, 2, 3});
    // With false the local numbers stay, so the world x becomes 5 + 1 = 6.
    b.transform().SetParent(&parent.transform(), false);
    ExpectNear(b.transform().position(), {6, 2, 3});
    EXPECT_EQ(parent.transform().childCount(), 2u);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(&parent.transform().GetChild(0), &b.transform());
    // The chain is now parent, b, a; hanging parent under a would close it into a ring without a
    // root.
    a.transform().SetParent(&b.transform());
    parent.transform().SetParent(&a.transform());  // a cycle: refused
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    const engine::Quaternion q = engine::Euler(90, 90, 0);
    // X pitch 90 turns forward into down; then Y yaw 90 leaves down as it is.
    ExpectNear(q * engine::vec3::forward, {0, -1, 0});
    // Pitch about X leaves right alone, then yaw 90 turns +X into -Z.
    ExpectNear(q * engine::vec3::right, {0, 0, -1});
    const engine::Quaternion roll = engine::Euler(0, 90, 90);
    // Z roll 90 turns right into up; yaw keeps up.
    ExpectNear(roll * engine::vec3::right, {0, 1, 0});
    SceneObject& o = SceneObject::Create("o");
    o.transform().SetEulerAngles({10, 20, 30});
    // The angles go through a quaternion and back, hence the wider tolerance.
    ExpectNear(o.transform().eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, FindChildrenByPath) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& arm = SceneObject::Create("Arm", &root.transform());
    SceneObject& hand = SceneObject::Create("Hand", &arm.transform());
    EXPECT_EQ(root.transform().Find("Arm/Hand"), &hand.transform());
    EXPECT_EQ(root.transform().Find("Arm"), &arm.transform());
    // A path starts at the direct children; Hand is a grandchild, so its bare name finds nothing.
    EXPECT_EQ(root.transform().Find("Hand"), nullptr);
    EXPECT_EQ(root.transform().Find("Arm/Nothing"), nullptr);
    EXPECT_EQ(&hand.transform().root(), &root.transform());
}

}  // namespace
