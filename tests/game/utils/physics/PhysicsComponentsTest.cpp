/*
 * Runs the physics helper components against real bodies and colliders and checks the outcome
 * after stepping the app. MakeBall places obstacles for the region checkers, while MakeBody gives
 * the velocity, gravity, force zone and centre of mass tests a body without gravity. The tables
 * build their objects at the origin and destroy them at the end of a row, so rows do not influence
 * one another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/utils/physics/z_PhysicsCheckers.hpp"
#include "game/utils/physics/z_RigidbodyComponents.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using engine::Vector3;

namespace {

class PhysicsComponentsTest : public testing_support::AppTest {
protected:
    // With radius 0.1 the ball covers little more than its centre, which keeps the distances in
    // the checker test easy to work out.
    engine::SphereCollider& MakeBall(const Vector3& at, bool trigger = false) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.transform().SetPosition(at);
        auto& collider = ball.AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.1f);
        collider.SetIsTrigger(trigger);
        return collider;
    }
    engine::Rigidbody& MakeBody(const Vector3& at) {
        SceneObject& object = SceneObject::Create("Body");
        object.transform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        auto& body = object.AddComponent<engine::Rigidbody>();
        // With the engine's gravity off, a velocity seen later comes from the test or from the
        // component it adds.
        body.SetUseGravity(false);
        return body;
    }
    template <class Checker>
    Checker& MakeChecker() {
        auto& checker = SceneObject::Create("Checker").AddComponent<Checker>();
        // ~0 sets every bit, so no layer is left out and the region alone decides.
        checker.layerMask = ~0;
        return checker;
    }
};

TEST_F(PhysicsComponentsTest, CheckersTestTheirRegionAndIgnoreTriggersByDefault) {
    auto& box = MakeChecker<z_BoxPhysicsChecker>();
    // A scale of 2 gives the box half extents of 1, the same reach as the unscaled sphere and ray.
    box.transform().SetLocalScale(Vector3(2.0f));
    auto& sphere = MakeChecker<z_SpherePhysicsChecker>();
    auto& ray = MakeChecker<z_RaycastPhysicsChecker>();
    MakeBall(Vector3(0.0f, 0.0f, 1.5f), true);
    app().Step();
    EXPECT_TRUE(box.IsFree()) << "a trigger does not occupy";
    EXPECT_TRUE(sphere.IsFree());
    EXPECT_TRUE(ray.IsFree());

    // The centre lies about 1.27 from the origin (the root of 0.81 + 0.81), so the ball's nearest
    // point is about 1.17 away: outside a sphere of radius 1, but inside a box that reaches 1
    // along x and y.
    engine::SphereCollider& ball = MakeBall(Vector3(0.9f, 0.9f, 0.0f));
    app().Step();
    EXPECT_FALSE(box.IsFree()) << "half extents 1 reach the corner";
    EXPECT_TRUE(sphere.IsFree()) << "radius 1 does not";
    EXPECT_TRUE(ray.IsFree()) << "distance 1 does not";

    // Now the near side of the ball is at z = 0.8, within the sphere's radius and on the path of
    // the ray, which runs along positive z.
    ball.transform().SetPosition(Vector3(0.0f, 0.0f, 0.9f));
    app().Step();
    EXPECT_FALSE(sphere.IsFree());
    EXPECT_FALSE(ray.IsFree());
    engine::Collider* found = nullptr;
    EXPECT_TRUE(sphere.CheckCollision(found));
    EXPECT_EQ(found, &ball);

    // Test stores what it hit in testResult and logs the outcome; the ball at z = 0.9 is the one
    // entry expected.
    box.Test();
    ASSERT_EQ(box.testResult.size(), 1u);
    EXPECT_TRUE(log().Contains("Collided True"));
}

TEST_F(PhysicsComponentsTest, TheVelocityLimitClampsSpeedsButKeepsARestingBodyAtRest) {
    struct Case {
        Vector3 velocity;
        engine::Vector2 limit;
        float speed;
    };
    // limit holds the lowest speed in x and the highest in y. 150 comes down to 100, 60 is within
    // the range and stays, 1 is raised to 5. A zero velocity has no direction to scale along, so
    // it stays 0 in spite of the minimum of 5.
    const Case cases[] = {
        {Vector3(150.0f, 0.0f, 0.0f), {0.0f, 100.0f}, 100.0f},
        {Vector3(0.0f, 60.0f, 0.0f), {0.0f, 100.0f}, 60.0f},
        {Vector3(0.0f, 0.0f, 1.0f), {5.0f, 100.0f}, 5.0f},
        {Vector3(0.0f), {5.0f, 100.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Rigidbody& body = MakeBody(Vector3(0.0f));
        auto& limit = body.gameObject().AddComponent<z_RigidbodyVelocityLimit>();
        limit.limit = c.limit;
        body.SetVelocity(c.velocity);
        app().Step();
        EXPECT_NEAR(engine::Magnitude(body.velocity()), c.speed, 1e-3f) << c.velocity.x << c.velocity.y;
        // The next row creates its body at the same point; a leftover one would overlap it and the
        // two colliders would push each other apart.
        engine::DestroyImmediate(body.gameObject());
    }
}

TEST_F(PhysicsComponentsTest, CustomGravityReplacesTheEnginesAndZeroFloats) {
    // The reference is wired before the component is created, as in a scene.
    const auto withGravity = [this](const Vector3& at, const Vector3& gravity) -> engine::Rigidbody& {
        engine::Rigidbody& body = MakeBody(at);
        // The engine's gravity is switched on first, so that finding it off later proves that the
        // component did it.
        body.SetUseGravity(true);
        // While the object is inactive the new component does not start; it starts on
        // SetActive(true), when rigidbody and gravity already have their values.
        body.gameObject().SetActive(false);
        auto& custom = body.gameObject().AddComponent<z_RigidbodyCustomGravity>();
        custom.rigidbody = &body;
        custom.gravity = gravity;
        body.gameObject().SetActive(true);
        return body;
    };
    engine::Rigidbody& floating = withGravity(Vector3(0.0f), Vector3(0.0f));
    // Ten units of distance keep the two bodies from touching, so neither changes the other's
    // velocity.
    engine::Rigidbody& rising = withGravity(Vector3(10.0f, 0.0f, 0.0f), Vector3(0.0f, 50.0f, 0.0f));
    EXPECT_FALSE(floating.useGravity());
    app().Step(5);
    EXPECT_EQ(floating.velocity(), Vector3(0.0f));
    EXPECT_GT(rising.velocity().y, 0.0f);
}

TEST_F(PhysicsComponentsTest, AForceZonePushesBodiesInsideByTagAndInItsOwnDirections) {
    struct Case {
        bool isLocal;
        std::string tag;
        Vector3 direction;
    };
    // The zone is turned 90 degrees about y, which carries its own x axis to world -z. The same
    // force therefore pushes along +x in world terms and along -z when isLocal is set. The "Shark"
    // body is not in tags and gets no push, so its normalized velocity is expected to be zero.
    const Case cases[] = {
        {false, "Untagged", Vector3(1.0f, 0.0f, 0.0f)},
        {true, "Untagged", Vector3(0.0f, 0.0f, -1.0f)},
        {false, "Shark", Vector3(0.0f)},
    };
    for (const Case& c : cases) {
        SceneObject& zoneObject = SceneObject::Create("Current");
        zoneObject.transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
        auto& volume = zoneObject.AddComponent<engine::BoxCollider>();
        volume.SetSize(Vector3(10.0f));
        volume.SetIsTrigger(true);
        auto& zone = zoneObject.AddComponent<z_RigidbodyForceZone>();
        zone.force = Vector3(1.0f, 0.0f, 0.0f);
        zone.forceMode = engine::ForceMode::VelocityChange;
        zone.isLocal = c.isLocal;
        zone.tags = {"Untagged"};
        engine::Rigidbody& body = MakeBody(Vector3(0.0f));
        body.gameObject().SetTag(c.tag);
        app().Step(3);
        // The push may be applied in more than one of the three steps, so the direction is
        // compared and the speed left out.
        const Vector3 direction = engine::Normalized(body.velocity());
        EXPECT_LT(engine::Distance(direction, c.direction), 1e-3f) << c.isLocal << c.tag;
        // A zone left behind would also push the body of the next row.
        engine::DestroyImmediate(zoneObject);
        engine::DestroyImmediate(body.gameObject());
    }
}

TEST_F(PhysicsComponentsTest, CentreOfMassAndSleepFollowTheirMarkers) {
    engine::Rigidbody& body = MakeBody(Vector3(0.0f));
    body.gameObject().AddComponent<z_RigidbodyNeverSleep>();
    EXPECT_EQ(body.sleepThreshold(), 0.0f);
    // The marker is made a child of the body before its component is added, because the component
    // takes effect at once and needs the body above it. The body is at the origin and unrotated,
    // so the marker's local position is the expected centre.
    SceneObject& marker = SceneObject::Create("Keel", &body.transform());
    marker.transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    marker.AddComponent<z_RigidbodyCenterOfMass>();
    EXPECT_EQ(body.centerOfMass(), Vector3(0.0f, -1.0f, 0.0f));
}

}  // namespace
