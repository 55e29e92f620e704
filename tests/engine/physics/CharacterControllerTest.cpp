/*
 * Checks how a character controller moves through a small scene: landing, sliding, passing through
 * what should not block it, and warping. The fixture builds a floor, a wall and a player, and a
 * HitLog on the player's object collects the hits reported during Move. Tests call Move directly
 * and read the returned flags, the transform and the log; only the velocity test steps the app.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Physics.hpp"
#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::CharacterController;
using engine::CollisionFlags;
using engine::ControllerColliderHit;
using engine::Vector3;

namespace {

// Hits pile up over successive moves, so a test that reads hits[0] of a later move has to clear
// the list first.
class HitLog final : public engine::Behaviour, public engine::ControllerColliderHitReceiver {
public:
    std::vector<ControllerColliderHit> hits;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// A floor with its top at y 0 and a wall along x whose face is at z 2; a controller of radius
// 0.5 and height 2 standing on the floor at the origin.
class Controller : public physics_testing::PhysicsTest {
protected:
    Controller() {
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        wall = &Box("wall", {0, 1, 2.5f}, {40, 2, 1});
        engine::SceneObject& body = Object("player", {0, 1.1f, 0});
        controller = &body.AddComponent<CharacterController>();
        log = &body.AddComponent<HitLog>();
    }
    // Distance at which the controller's centre comes to rest from a surface met sideways: with
    // the wall face at z 2 it stops at 2 - Gap().
    float Gap() const { return controller->radius() + controller->skinWidth(); }

    engine::BoxCollider* wall = nullptr;
    CharacterController* controller = nullptr;
    HitLog* log = nullptr;
};

TEST_F(Controller, FallsOntoTheFloorAndIsGrounded) {
    // The feet start at 1.1 - 1 = 0.1, so the floor cuts this move short and the centre ends half
    // the height plus the skin above it.
    const CollisionFlags flags = controller->Move({0, -1, 0});
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(controller->transform().position().y, 1.0f + controller->skinWidth(), 0.01f);
    ASSERT_EQ(log->hits.size(), 1u);
    EXPECT_EQ(log->hits[0].collider->gameObject().name(), "floor");
    EXPECT_EQ(log->hits[0].moveDirection, Vector3(0, -1, 0)) << "the downward part of the move, exactly";
    EXPECT_NEAR(log->hits[0].normal.y, 1.0f, 1e-4f);
}

TEST_F(Controller, SlidesAlongAWall) {
    controller->Move({0, -1, 0});
    // Drops the floor hit of the landing, so that hits[0] below belongs to the slide.
    log->hits.clear();
    const CollisionFlags flags = controller->Move({3, -0.1f, 3});
    const Vector3 p = controller->transform().position();
    EXPECT_TRUE(HasAny(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasAny(flags, CollisionFlags::Below));
    EXPECT_NEAR(p.z, 2.0f - Gap(), 0.01f) << "stopped at the wall";
    EXPECT_NEAR(p.x, 3.0f, 0.05f) << "but kept going along it";
    ASSERT_FALSE(log->hits.empty());
    EXPECT_EQ(log->hits[0].collider->gameObject().name(), "wall");
    EXPECT_NEAR(log->hits[0].normal.z, -1.0f, 1e-3f);
}

TEST_F(Controller, ReportsItsVelocity) {
    controller->Move({0, -1, 0});
    app().Step();  // in a frame, so the frame time counts
    controller->Move({0.5f, 0, 0});
    // The expected speed is the move divided by the frame time: 0.5 in a frame of 0.02 is 25 per
    // second.
    EXPECT_NEAR(controller->velocity().x, 0.5f / app().time().deltaTime(), 1e-3f);
}

TEST_F(Controller, TheLayerMatrixLetsItThroughWalls) {
    controller->gameObject().SetLayer(9);
    wall->gameObject().SetLayer(10);
    engine::Physics::IgnoreLayerCollision(9, 10);
    // The wall fills z 2 to 3, so reaching z 4 means the move went right through it.
    controller->Move({0, 0, 4});
    EXPECT_NEAR(controller->transform().position().z, 4.0f, 1e-4f);
}

TEST_F(Controller, TriggersAndTheCollidersOfItsOwnBodyDoNotBlock) {
    wall->SetIsTrigger(true);
    controller->gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    // The hand sits in the path but has no Rigidbody of its own, so it counts as part of the
    // player's body.
    Object("hand", {0, 1.1f, 1}, &controller->transform()).AddComponent<engine::BoxCollider>();
    controller->Move({0, 0, 4});
    EXPECT_NEAR(controller->transform().position().z, 4.0f, 1e-4f);
}

TEST_F(Controller, AnItemItCarriesWithItsOwnBodyNeverPushesIt) {
    engine::SceneObject& held = Object("held", {0, 1.1f, 0.4f}, &controller->transform());
    held.AddComponent<engine::BoxCollider>();
    // Unlike the hand above, the held item is a body in its own right and overlaps the controller
    // from the start.
    held.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    controller->Move({0, -1, 0});
    const Vector3 before = controller->transform().position();
    // Repeated small moves against the floor would add up any sideways push from the overlap into
    // a visible drift.
    for (int i = 0; i < 10; ++i) controller->Move({0, -0.1f, 0});
    EXPECT_NEAR(controller->transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(controller->transform().position().z, before.z, 1e-4f);
    controller->Move({0, 0, 1});
    EXPECT_NEAR(controller->transform().position().z, before.z + 1.0f, 1e-4f);
}

TEST_F(Controller, ShapeChangesCountAtOnce) {
    controller->SetRadius(1.0f);
    controller->Move({0, 0, 3});
    EXPECT_NEAR(controller->transform().position().z, 2.0f - Gap(), 0.01f);
    controller->SetSkinWidth(0.3f);
    // Backs off before the second approach: the wider skin makes Gap() 1.3, so the new stop is at
    // z 0.7, nearer than where the controller stood.
    controller->Move({0, 0, -0.5f});
    controller->Move({0, 0, 3});
    EXPECT_NEAR(controller->transform().position().z, 2.0f - Gap(), 0.01f);
}

TEST_F(Controller, SettingThePositionWarpsAndDisablingStopsMoves) {
    controller->transform().SetPosition({0, 1.1f, 10});
    // The probe's lowest point is at y 1, clear of the floor, so the controller is the one thing
    // it can find here.
    EXPECT_TRUE(engine::Physics::CheckSphere({0, 1.1f, 10}, 0.1f)) << "found there at once";
    controller->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::CheckSphere({0, 1.1f, 10}, 0.1f));
    // Qualified because the fixture's own log member hides the log() of AppTest.
    testing_support::AppTest::log().StartCapture();
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(controller->transform().position().x, 0.0f);
    EXPECT_TRUE(testing_support::AppTest::log().Contains("not active", engine::LogLevel::Warning));
}

TEST_F(Controller, WalksOverTerrain) {
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(2);
    data->SetSize({20, 2, 20});
    // Heights are fractions of the size's y: 0.5 * 2 puts the ground at y 1, so the centre rests
    // near 2. On the floor alone it would rest near 1.
    data->SetHeights({0.5f, 0.5f, 0.5f, 0.5f});
    Object("ground", {-10, 0, 10}).AddComponent<engine::TerrainCollider>().SetTerrainData(data);
    controller->transform().SetPosition({0, 3, 15});
    EXPECT_EQ(controller->Move({0, -3, 0}), CollisionFlags::Below);
    EXPECT_NEAR(controller->transform().position().y, 2.0f + controller->skinWidth(), 0.02f);
}

}  // namespace
