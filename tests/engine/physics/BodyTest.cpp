/*
 * Runs the physics step by step and checks bodies against results worked out by hand. The first
 * group drops each shape on a floor at two step lengths and expects it to lie still at the right
 * height. The second uses a fixture with a fixed step of 0.05 s, on which its exact velocities
 * depend, and covers force modes, gravity, drag, kinematic moves, refused input and spring joints.
 * Changes to a body are made first and take effect in the next step, so the order of calls and
 * steps is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::Rigidbody;
using engine::Vector3;

namespace {

enum class ShapeKind { Box, Sphere, Capsule, LyingCapsule };

struct RestCase {
    ShapeKind shape;
    float step;
    float restingHeight;  // of the body's centre on a floor whose top is at 0
};

void PrintTo(const RestCase& c, std::ostream* os) {
    // Indexed by the enum's number, so the order here must follow ShapeKind.
    const char* names[] = {"box", "sphere", "capsule", "lying capsule"};
    *os << names[static_cast<int>(c.shape)] << " at " << c.step << " s steps";
}

// Takes the parameter interface separately because the app fixture is already the test base;
// TestWithParam would bring in a second one.
class Resting : public testing_support::AppTest, public testing::WithParamInterface<RestCase> {};

TEST_P(Resting, BodiesDroppedOnAFloorComeToRestOnIt) {
    const RestCase& c = GetParam();
    // Physics step and frame time are set to the same length, so that one frame carries the time
    // of one fixed step.
    app().time().SetFixedDeltaTime(c.step);
    app().SetFrameDeltaTime(c.step);
    engine::SceneObject& floor = engine::SceneObject::Create("floor");
    // The floor is 1 high, so a centre at -0.5 puts its top at 0, the level the resting heights
    // are measured from.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});

    engine::SceneObject& body = engine::SceneObject::Create("body");
    body.transform().SetPosition({0, 1.5f, 0});
    switch (c.shape) {
        case ShapeKind::Box:
            body.AddComponent<engine::BoxCollider>();
            break;
        case ShapeKind::Sphere:
            body.AddComponent<engine::SphereCollider>();
            break;
        case ShapeKind::Capsule:
            body.AddComponent<engine::CapsuleCollider>();
            break;
        case ShapeKind::LyingCapsule:
            // Lays the capsule along x, which lowers its resting height from 1.0 to 0.5.
            body.AddComponent<engine::CapsuleCollider>().SetDirection(0);
            break;
    }
    Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
    // A fall of 1 m takes about 0.45 s, so most of this time is left for settling.
    app().StepSeconds(2.0f);
    EXPECT_NEAR(body.transform().position().y, c.restingHeight, 0.03f);
    EXPECT_NEAR(body.transform().position().x, 0.0f, 0.05f);
    // The height alone could be met by a body just passing through it; the low speed shows that it
    // has stopped.
    EXPECT_LT(glm::length(rigidbody.velocity()), 0.1f);
}

// The longer step is the harder case: after a 1 m fall a body covers about 0.2 m in a single step
// of 0.05 s.
INSTANTIATE_TEST_SUITE_P(
    Table, Resting,
    testing::Values(RestCase{ShapeKind::Box, 0.02f, 0.5f}, RestCase{ShapeKind::Box, 0.05f, 0.5f},
                    RestCase{ShapeKind::Sphere, 0.02f, 0.5f}, RestCase{ShapeKind::Sphere, 0.05f, 0.5f},
                    RestCase{ShapeKind::Capsule, 0.02f, 1.0f}, RestCase{ShapeKind::Capsule, 0.05f, 1.0f},
                    RestCase{ShapeKind::LyingCapsule, 0.05f, 0.5f}));

class Bodies : public physics_testing::PhysicsTest {
protected:
    Bodies() : physics_testing::PhysicsTest(0.05f) {}
    // Gives a body with a sphere collider at the position. The object can be reached again through
    // gameObject(), as the joint tests do.
    Rigidbody& Body(const Vector3& position) {
        engine::SphereCollider& sphere = Sphere("body", position);
        return sphere.gameObject().AddComponent<Rigidbody>();
    }
};

TEST_F(Bodies, ForceModesDifferByMassAndTime) {
    // Without gravity, a change of velocity can come from nothing but the forces applied here.
    engine::Physics::SetGravity({0, 0, 0});
    Rigidbody& body = Body({0, 0, 0});
    body.SetMass(2.0f);
    body.AddForce({4, 0, 0}, engine::ForceMode::Force);  // 2 m/s² for one step
    app().Step();
    EXPECT_NEAR(body.velocity().x, 0.1f, 1e-5f);
    // Ignores the mass: 4 × 0.05 s adds 0.2 to 0.1. A result of 0.3 also shows that the earlier
    // force was used up in its own step.
    body.AddForce({4, 0, 0}, engine::ForceMode::Acceleration);
    app().Step();
    EXPECT_NEAR(body.velocity().x, 0.3f, 1e-5f);
    // Divided by the mass but not scaled by time: 4 / 2 adds 2.
    body.AddForce({4, 0, 0}, engine::ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().x, 0.3f, 1e-5f) << "taken in the next step";
    app().Step();
    EXPECT_NEAR(body.velocity().x, 2.3f, 1e-5f);
    // Neither mass nor time counts, so the full 4 is added.
    body.AddForce({4, 0, 0}, engine::ForceMode::VelocityChange);
    app().Step();
    EXPECT_NEAR(body.velocity().x, 6.3f, 1e-4f);
}

TEST_F(Bodies, GravityDragAndConstraints) {
    Rigidbody& body = Body({0, 10, 0});
    app().Step();
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.05f, 1e-5f);
    body.SetUseGravity(false);
    body.SetVelocity({1, 1, 1});
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    body.SetDrag(2.0f);
    app().Step();
    // Drag takes a fraction of 2 × 0.05 = 0.1 off the speed in one step, leaving 0.9. The
    // tolerance is tight enough to tell this from exponential decay, about 0.905.
    EXPECT_NEAR(body.velocity().x, 0.9f, 1e-5f);
    // Compared exactly: a frozen axis is set to zero, although the velocity given above had 1
    // there.
    EXPECT_EQ(body.velocity().y, 0.0f);
}

TEST_F(Bodies, KinematicBodiesIgnoreForcesAndFollowTheirMoves) {
    Rigidbody& body = Body({0, 0, 0});
    body.SetIsKinematic(true);
    // If this were obeyed, one step would carry the body 5 m along x.
    body.AddForce({100, 0, 0}, engine::ForceMode::VelocityChange);
    body.MovePosition({1, 2, 3});
    app().Step();
    EXPECT_EQ(body.position(), Vector3(1, 2, 3));
    // A second step without a new target shows that the move is neither repeated nor turned into
    // lasting speed.
    app().Step();
    EXPECT_EQ(body.position(), Vector3(1, 2, 3));
}

TEST_F(Bodies, SleepThresholdAndDetectionModeAreKept) {
    Rigidbody& body = Body({0, 0, 0});
    body.SetSleepThreshold(0.0f);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body.sleepThreshold(), 0.0f);
    EXPECT_EQ(body.collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
}

TEST_F(Bodies, ABadMassIsRefused) {
    // Must come before the bad call, or its error message would not be captured.
    log().StartCapture();
    Rigidbody& body = Body({0, 0, 0});
    body.SetMass(0.0f);
    // The refused value leaves the default mass of 1 in place.
    EXPECT_EQ(body.mass(), 1.0f);
    EXPECT_TRUE(log().Contains("mass", engine::LogLevel::Error));
}

TEST_F(Bodies, ASpringJointHoldsItsBodyAtTheMaximumDistance) {
    Rigidbody& body = Body({0, 0, 0});
    engine::SpringJoint& joint = body.gameObject().AddComponent<engine::SpringJoint>();
    // Switched off first, so that the anchor given next is kept. With no connected body it is a
    // point in the world.
    joint.SetAutoConfigureConnectedAnchor(false);
    joint.SetConnectedAnchor({0, 5, 0});
    joint.SetSpring(2000.0f);
    joint.SetDamper(50.0f);
    // The body starts 5 away from the anchor, so the spring has to pull it up to 2 below, at y 3.
    // Its weight of 9.81 stretches a spring of 2000 by about 0.005, well within the tolerance.
    joint.SetMaxDistance(2.0f);
    app().StepSeconds(4.0f);
    EXPECT_NEAR(glm::distance(body.position(), Vector3(0, 5, 0)), 2.0f, 0.05f);
    EXPECT_NEAR(body.position().y, 3.0f, 0.05f);
    joint.SetMaxDistance(1.0f);
    app().StepSeconds(4.0f);
    EXPECT_NEAR(body.position().y, 4.0f, 0.05f) << "the line shortened at run time";
    // The body is now 1 away and the limit is 10, so the spring must not push or pull. Half a
    // second of free fall is about 1.2 m.
    joint.SetMaxDistance(10.0f);
    app().StepSeconds(0.5f);
    EXPECT_LT(body.position().y, 4.0f) << "slack: the body falls";
}

TEST_F(Bodies, AnAutomaticAnchorTiesTheBodyWhereItStood) {
    Rigidbody& anchor = Body({0, 5, 0});
    // Holds the upper body in place, so gravity and the pull of the joint move the lower one
    // alone.
    anchor.SetIsKinematic(true);
    Rigidbody& body = Body({0, 4, 0});
    engine::SpringJoint& joint = body.gameObject().AddComponent<engine::SpringJoint>();
    joint.SetConnectedBody(&anchor);
    joint.SetSpring(2000.0f);
    joint.SetDamper(50.0f);
    joint.SetMaxDistance(1.0f);
    app().StepSeconds(3.0f);
    // The automatic anchor is the spot where the body stood, y 4, and the limit lets it hang 1
    // below that. An anchor at the centre of the connected body would hold it at 4 instead.
    EXPECT_NEAR(body.position().y, 3.0f, 0.05f);
}

}  // namespace
