/*
 * Checks path finding and agents on a floor divided by a wall. The fixture places the agent at x
 * -5, and most targets lie on the far side at x 5, so a path has to go round an end of the wall.
 * The tests that walk step the app and watch the transform, while sampling, path calculation and
 * warping are checked directly after the call.
 */
#include <gtest/gtest.h>

#include "engine/physics/NavMesh.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::NavMeshAgent;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;
using engine::NavMesh::AllAreas;
namespace NavMesh = engine::NavMesh;

namespace {

// A 20 by 20 floor with its top at 0 and a wall across the middle, from z -4 to 4.
class Navigation : public physics_testing::PhysicsTest {
protected:
    // Frames of 0.05 seconds, longer than the fixture's default, cover a walk in fewer steps.
    Navigation() : physics_testing::PhysicsTest(0.05f) {
        Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("wall", {0, 1, 0}, {1, 2, 8}).gameObject().SetLayer(5);
        engine::SceneObject& animal = Object("animal", {-5, 0, 0});
        agent = &animal.AddComponent<NavMeshAgent>();
        animal.AddComponent<engine::CapsuleCollider>();  // its own collider is no obstacle
    }
    NavMeshAgent* agent = nullptr;
};

TEST_F(Navigation, AnAgentWalksAroundAnObstacleToItsDestination) {
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    bool wentAround = false;
    // Allows 400 * 0.05 = 20 seconds. The loop also ends when time runs out, so the check of
    // hasPath after it tells arrival from giving up.
    for (int frame = 0; frame < 400 && agent->hasPath(); ++frame) {
        app().Step();
        const Vector3 p = agent->transform().position();
        // The wall is 0.5 thick to each side of x 0, and the agent's centre has to keep 0.4 more
        // from it while it is beside the wall.
        ASSERT_FALSE(std::abs(p.x) < 0.5f + 0.4f && std::abs(p.z) < 4.0f)
            << "walked into the wall at frame " << frame;
        wentAround = wentAround || std::abs(p.z) > 4.0f;
    }
    EXPECT_TRUE(wentAround);
    EXPECT_FALSE(agent->hasPath()) << "arrived";
    EXPECT_NEAR(glm::distance(agent->transform().position(), Vector3(5, 0, 0)), 0.0f, 0.3f);
}

TEST_F(Navigation, StoppedAndDisabledAgentsStayPut) {
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    agent->SetIsStopped(true);
    app().Step(5);
    EXPECT_EQ(agent->transform().position(), Vector3(-5, 0, 0));
    agent->SetIsStopped(false);
    agent->SetEnabled(false);
    app().Step(5);
    EXPECT_EQ(agent->transform().position(), Vector3(-5, 0, 0));
    agent->SetEnabled(true);
    // The target is 10 away, well inside 20, so the agent drops its path in the next step without
    // walking.
    agent->SetStoppingDistance(20.0f);
    app().Step();
    EXPECT_FALSE(agent->hasPath()) << "already within the stopping distance";
}

TEST_F(Navigation, SamplingFindsTheNearestWalkablePoint) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3.1f, 2, 3.1f}, hit, 5, AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.position.x, 3.1f, 1e-4f);
    ASSERT_TRUE(NavMesh::SamplePosition({11, 0, 0}, hit, 5, AllAreas));
    // The floor ends at x 10, and the point found lies 0.25 inside that edge.
    EXPECT_NEAR(hit.position.x, 9.75f, 1e-4f) << "off the edge: the nearest cell";
    EXPECT_FALSE(NavMesh::SamplePosition({3, 20, 3}, hit, 5, AllAreas)) << "too far above";
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 5, 0)) << "no area in the mask";
    // The point is on top of the wall, at y 2; the floor is 2 below, out of reach of 0.5.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 2, 0}, hit, 0.5f, AllAreas))
        << "on the wall, which is no ground";
}

TEST_F(Navigation, PathsAreCompleteOnlyWhenTheTargetCanBeReached) {
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({5, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start and end make two corners, so a third proves a bend.
    EXPECT_GT(path.corners().size(), 2u) << "a corner round the wall";
    // Box the target in.
    Box("north", {8, 1, 2}, {4, 2, 0.5f});
    Box("south", {8, 1, -2}, {4, 2, 0.5f});
    // The four boxes close off x 6.5 to 9.5 and z -1.75 to 1.75 around the target at x 8.
    Box("east", {9.75f, 1, 0}, {0.5f, 2, 4});
    Box("west", {6.25f, 1, 0}, {0.5f, 2, 4});
    ASSERT_TRUE(agent->CalculatePath({8, 0, 0}, path));
    // The target itself is on walkable ground, so the call succeeds with a partial path. A target
    // off the ground makes it return false and marks the reused path invalid.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(agent->CalculatePath({50, 0, 0}, path)) << "off the walkable area";
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(Navigation, WarpPlacesTheAgentOnlyOnTheWalkableArea) {
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    // A refused warp leaves the agent where it was.
    EXPECT_EQ(agent->transform().position(), Vector3(-5, 0, 0));
    ASSERT_TRUE(agent->Warp({-7.1f, 0.3f, 2.1f}));
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 1e-4f);
    // Setting the transform is not checked against the walkable area, so it can lift the agent off
    // it.
    agent->transform().SetPosition({-7, 10, 2});
    EXPECT_FALSE(agent->isOnNavMesh());
}

}  // namespace
