/*
 * Follows a particle system through playing, stopping, clearing, deactivation and looping, and
 * checks how calls on a parent reach its children. Each test builds systems with MakeSystem, steps
 * the app and compares the state queries. Those queries differ on purpose: a system can have
 * stopped emitting and still play, or have stopped playing and still be alive through its
 * remaining particles.
 */
#include "engine/effects/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;
using engine::SceneObject;

// 10 particles a second living 0.5 s each, for one second; frames of 0.1 s.
class ParticleSystemTest : public testing_support::AppTest {
protected:
    ParticleSystemTest() { app().SetFrameDeltaTime(0.1f); }

    ParticleSystem& MakeSystem(const char* name = "effect", engine::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.main().duration = 1.0f;
        system.main().loop = false;
        system.main().startLifetime = engine::MinMaxCurve(0.5f);
        system.emission().rateOverTime = engine::MinMaxCurve(10.0f);
        // Activation is what starts the system, so tests find it playing before the first step.
        object.SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, OneShotPlaysUntilItsLastParticleDies) {
    ParticleSystem& system = MakeSystem();
    EXPECT_TRUE(system.isPlaying());
    // Half a second at 10 a second gives 5 particles, and none has yet been seen to die.
    app().Step(5);
    EXPECT_EQ(system.particleCount(), 5);
    // At 1.0 s the duration is used up: emission ends and time() stays there, but living particles
    // keep the system playing.
    app().Step(5);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 1.0f);
    // The last particle is born by 1.0 s and lives 0.5 s, so 1.5 s is enough for all to be gone.
    app().Step(5);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieUnlessItClears) {
    ParticleSystem& system = MakeSystem();
    app().Step(3);
    // A plain Stop ends playing at once but leaves the particles to run out their 0.5 s, which the
    // five steps below cover.
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    app().Step(5);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    app().Step(3);
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    app().Step(3);
    // Unlike Stop, Clear only removes the particles; the system goes on playing.
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ChildrenFollowTheirParentWhileActive) {
    ParticleSystem& parent = MakeSystem("parent");
    ParticleSystem& active = MakeSystem("active", &parent.transform());
    ParticleSystem& inactive = MakeSystem("inactive", &parent.transform());
    // Deactivated so that the later Play on the parent has a child it must pass over.
    inactive.gameObject().SetActive(false);
    EXPECT_FALSE(inactive.isPlaying());

    app().Step(2);
    // The false keeps the call to the parent alone; without that argument Stop, Play and IsAlive
    // take in the children.
    parent.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(active.isPlaying());
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());  // the child still plays
    parent.Stop();
    EXPECT_FALSE(active.isPlaying());
    parent.Play(false);
    EXPECT_FALSE(active.isPlaying());
    // The parent is already playing here, and the call must still reach the stopped child.
    parent.Play();
    EXPECT_TRUE(active.isPlaying());
    EXPECT_FALSE(inactive.isPlaying());
}

TEST_F(ParticleSystemTest, ReactivationRestartsFromEmpty) {
    ParticleSystem& system = MakeSystem();
    // Stops at 0.8 s, inside the one-second duration, so a system that merely resumed would show a
    // time other than 0.
    app().Step(8);
    system.gameObject().SetActive(false);
    EXPECT_FALSE(system.IsAlive());
    app().Step(20);
    system.gameObject().SetActive(true);
    EXPECT_TRUE(system.isEmitting());
    EXPECT_EQ(system.time(), 0.0f);

    system.main().playOnAwake = false;
    system.gameObject().SetActive(false);
    system.gameObject().SetActive(true);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, SpeedMultiplierAndCapShapeTheCount) {
    ParticleSystem& fast = MakeSystem();
    fast.main().simulationSpeed = 2.0f;
    ParticleSystem& muted = MakeSystem();
    muted.emission().rateOverTimeMultiplier = 0.0f;
    ParticleSystem& capped = MakeSystem();
    capped.main().maxParticles = 2;
    app().Step(2);
    // Two frames of 0.1 s at double speed make 0.4 s of system time, and so 4 particles at 10 a
    // second.
    EXPECT_FLOAT_EQ(fast.time(), 0.4f);
    EXPECT_EQ(fast.particleCount(), 4);
    EXPECT_EQ(muted.particleCount(), 0);
    EXPECT_EQ(capped.particleCount(), 2);
}

TEST_F(ParticleSystemTest, LoopingSystemsWrapAndPrewarm) {
    ParticleSystem& looping = MakeSystem();
    looping.main().loop = true;
    app().Step(15);
    EXPECT_TRUE(looping.isEmitting());
    // 1.5 s wraps round the one-second duration to 0.5 s; the tolerance takes up the rounding of
    // fifteen added frames.
    EXPECT_NEAR(looping.time(), 0.5f, 1e-4f);

    looping.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    looping.main().prewarm = true;
    looping.Play();
    EXPECT_EQ(looping.particleCount(), 10);
}

}  // namespace
