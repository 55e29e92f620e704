/*
 * Checks where particles are born, how they travel and whether placing them disturbs other random
 * draws. The tests build a system on the fixture's app, advance it in fixed frames and read the
 * result from particles(). Settings changed after MakeSystem still count, because nothing is
 * emitted until the first step. The last test builds apps of its own, so it has to hand the
 * current app back to the fixture at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemShapeType;
using engine::Vector3;

class ParticlePositionTest : public testing_support::AppTest {
protected:
    // With frames fixed at 0.1 s, Step(5) is 0.5 s, which at 20 particles a second gives about 10
    // particles.
    ParticlePositionTest() { app().SetFrameDeltaTime(0.1f); }

    // A system at `position` emitting 20 long-lived particles a second from a shape of radius 1.
    ParticleSystem& MakeSystem(ParticleSystemShapeType shape, float speed,
                               const Vector3& position = Vector3{0.0f}) {
        engine::SceneObject& object = engine::SceneObject::Create("effect");
        // Stays inactive until the settings below are in, so that activation starts the system
        // with them and not with its defaults.
        object.SetActive(false);
        object.transform().SetPosition(position);
        auto& system = object.AddComponent<ParticleSystem>();
        // Ten seconds outlasts the steps of the tests that use this helper, so no particle dies
        // while it is being watched.
        system.main().startLifetime = engine::MinMaxCurve(10.0f);
        system.main().startSpeed = engine::MinMaxCurve(speed);
        system.emission().rateOverTime = engine::MinMaxCurve(20.0f);
        system.shape().shapeType = shape;
        object.SetActive(true);
        return system;
    }
};

TEST_F(ParticlePositionTest, StillParticlesStartOnTheirShapeAroundTheObject) {
    const Vector3 at{5.0f, 2.0f, -3.0f};
    // A unit box has its corners at sqrt(0.75), about 0.866, from its centre, hence 0.87; the
    // others are bounded by the radius of 1.
    const struct {
        ParticleSystemShapeType shape;
        float reach;  // farthest a start point lies from the object
    } cases[] = {{ParticleSystemShapeType::Sphere, 1.0f},
                 {ParticleSystemShapeType::Hemisphere, 1.0f},
                 {ParticleSystemShapeType::Circle, 1.0f},
                 {ParticleSystemShapeType::Cone, 1.0f},
                 {ParticleSystemShapeType::Box, 0.87f}};
    for (const auto& c : cases) {
        // At speed 0 a particle never leaves its start point, so its position after any number of
        // steps is where it was born.
        ParticleSystem& system = MakeSystem(c.shape, 0.0f, at);
        app().Step(5);
        ASSERT_GT(system.particleCount(), 5);
        // The upper bound alone would also pass if every particle started at the centre.
        bool spread = false;
        for (const engine::Particle& p : system.particles()) {
            EXPECT_LE(glm::length(p.position - at), c.reach + 1e-4f) << static_cast<int>(c.shape);
            spread = spread || glm::length(p.position - at) > 0.05f;
        }
        EXPECT_TRUE(spread) << static_cast<int>(c.shape);
    }
}

TEST_F(ParticlePositionTest, ParticlesMoveAwayAtTheirStartSpeed) {
    ParticleSystem& system = MakeSystem(ParticleSystemShapeType::Sphere, 2.0f);
    // Radius 0 leaves no offset to take a direction from, yet the velocity must still have the
    // full start speed.
    system.shape().radius = 0.0f;
    app().Step();
    ASSERT_GT(system.particleCount(), 0);
    // A copy, so that the steps below cannot change the values compared against.
    const engine::Particle first = system.particles().front();
    EXPECT_NEAR(glm::length(first.velocity), 2.0f, 1e-4f);
    app().Step(3);
    const engine::Particle later = system.particles().front();
    // Three frames of 0.1 s at speed 2 cover 0.6 units.
    EXPECT_NEAR(glm::length(later.position - first.position), 2.0f * 0.3f, 1e-4f);
    EXPECT_NEAR(later.remainingLifetime, first.remainingLifetime - 0.3f, 1e-5f);
}

TEST_F(ParticlePositionTest, ConeParticlesHeadAlongTheObjectsForwardWithinTheCone) {
    ParticleSystem& system = MakeSystem(ParticleSystemShapeType::Cone, 1.0f);
    system.transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));  // forward is now +X
    app().Step(5);
    ASSERT_GT(system.particleCount(), 5);
    // The x of a unit vector is the cosine of its angle to +X, so 0.85 allows about 32 degrees.
    for (const engine::Particle& p : system.particles()) EXPECT_GT(glm::normalize(p.velocity).x, 0.85f);
}

TEST_F(ParticlePositionTest, PlacementLeavesTheLifetimeDrawsAsTheyWere) {
    // Two systems with the same id sequence give equal lifetimes whatever their speeds and shapes.
    const auto lifetimes = [this](float speed, ParticleSystemShapeType shape) {
        auto app = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app->SetFrameDeltaTime(0.1f);
        engine::SceneObject& object = engine::SceneObject::Create("effect");
        auto& system = object.AddComponent<ParticleSystem>();
        // A range makes each lifetime a random draw; with a constant the lists would match
        // whatever order the draws came in.
        system.main().startLifetime = engine::MinMaxCurve(1.0f, 3.0f);
        system.main().startSpeed = engine::MinMaxCurve(0.0f, speed);
        system.shape().shapeType = shape;
        app->Step(10);
        std::vector<float> lives;
        for (const engine::Particle& p : system.particles()) lives.push_back(p.remainingLifetime);
        return lives;
    };
    const auto still = lifetimes(0.0f, ParticleSystemShapeType::Box);
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(still.empty());
    EXPECT_EQ(still, lifetimes(9.0f, ParticleSystemShapeType::Sphere));
    // SceneObject::Create takes no app and works on the current one, which the lambda's
    // short-lived apps had replaced.
    app().MakeCurrent();
}

}  // namespace
