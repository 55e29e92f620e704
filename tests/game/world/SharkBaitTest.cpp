/*
 * Drops two baits on the sea and follows one shark through them. The shark goes for the bait that
 * lands first, keeps the second in its queue, and turns to it when a minute of eating is over. The
 * steps build on each other, so the landing and the attack are asserted before later checks rely
 * on them.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/world/Shark.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace shark_test {
namespace {

using Torvane::Weapons::BaitWater;

class SharkBaitTest : public SharkWorldTest {
protected:
    SharkBaitTest() {
        engine::SceneObject& sea = engine::SceneObject::Create("Sea");
        sea.SetTag("Water");
        sea.transform().SetPosition({0.0f, -0.5f, 0.0f});
        // Centred at -0.5 and 1 high, the box has its top at y = 0.
        sea.AddComponent<engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
    }

    // A bait dropped onto the sea at the place.
    static BaitWater& Drop(float z) {
        engine::SceneObject& object = engine::SceneObject::Create("Bait");
        // With a radius of 0.15 the bait starts with its underside 0.85 above the water.
        object.transform().SetPosition({0.0f, 1.0f, z});
        object.AddComponent<engine::Rigidbody>().SetMass(0.3f);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
        BaitWater& bait = object.AddComponent<BaitWater>();
        bait.AttackPointTransform =
            engine::SceneObject::Create("AttackPoint", &object.transform()).transform();
        return bait;
    }
};

TEST_F(SharkBaitTest, AFreeSharkEatsTheFirstOfTwoLandedBaitsForAMinuteThenTurnsToTheSecond) {
    Shark& shark = MakeShark(SharkBehavior::Normal, {0.0f, -0.13f, 0.0f});
    BaitWater& first = Drop(6.0f);
    StepSeconds(1.0f);
    ASSERT_TRUE(first.onWater) << "the bait did not land";
    BaitWater& second = Drop(-6.0f);
    StepSeconds(1.0f);
    ASSERT_TRUE(second.onWater);
    EXPECT_EQ(shark.followBiteWater.get(), &first);
    EXPECT_EQ(shark.nextBaitsOnWater.size(), 1u) << "the busy shark queues the second bait";
    StepSeconds(5.0f);
    ASSERT_TRUE(first.isAttacked);
    // The attack began at some point in the first 7 seconds. At 57 seconds a full minute of eating
    // cannot have passed yet, and at 67 it must have, whenever the attack began.
    StepSeconds(50.0f);
    EXPECT_EQ(shark.followBiteWater.get(), &first) << "still eating within the minute";
    StepSeconds(10.0f);
    EXPECT_EQ(shark.followBiteWater.get(), &second) << "the queued bait is next";
}

}  // namespace
}  // namespace shark_test
