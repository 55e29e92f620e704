/*
 * Checks that the physics gives bit for bit the same result when the same scene is run twice. Two
 * apps each get an identical pile of 64 bodies and are stepped in turn; then the poses of both
 * piles are hashed and compared. Both apps need the same step length, and both piles the same
 * order of creation.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::Vector3;

namespace {

constexpr float kStep = 0.02f;

// A floor and four layers of boxes, spheres and capsules, each a little turned and offset so the
// pile tumbles into itself as it falls.
std::vector<engine::Transform*> BuildPile() {
    engine::SceneObject& floor = engine::SceneObject::Create("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({30, 1, 30});
    std::vector<engine::Transform*> bodies;
    for (int layer = 0; layer < 4; ++layer)
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) {
                // Running number of the body, 0 to 63, from which turn, shape and mass are
                // derived. Layer 1, x 2, z 3 gives (4 + 2) * 4 + 3 = 27: turned by 9, 81 and 22
                // degrees, a box, of mass 4.
                const int i = (layer * 4 + x) * 4 + z;
                engine::SceneObject& body = engine::SceneObject::Create("body");
                body.transform().SetPosition(
                    {x * 1.1f + layer * 0.3f, 0.6f + layer * 1.05f, z * 1.1f - layer * 0.2f});
                body.transform().SetEulerAngles({static_cast<float>(i * 7 % 30),
                                                 static_cast<float>(i * 13 % 90),
                                                 static_cast<float>(i * 11 % 25)});
                switch (i % 3) {
                    case 0:
                        body.AddComponent<engine::BoxCollider>();
                        break;
                    case 1:
                        body.AddComponent<engine::SphereCollider>();
                        break;
                    default:
                        // Number 2 gets direction 0 and number 5 gets direction 2, so the capsules
                        // lie in two ways.
                        body.AddComponent<engine::CapsuleCollider>().SetDirection(i % 2 == 0 ? 0 : 2);
                        break;
                }
                body.AddComponent<engine::Rigidbody>().SetMass(1.0f + static_cast<float>(i % 4));
                bodies.push_back(&body.transform());
            }
    return bodies;
}

// FNV-1a over the bits of every position and rotation, in creation order.
uint64_t HashPoses(const std::vector<engine::Transform*>& bodies) {
    uint64_t hash = 14695981039346656037ull;
    // Takes the float's bits, not its value, so a difference in the last bit or between 0 and -0
    // changes the hash.
    auto add = [&hash](float value) {
        hash ^= std::bit_cast<uint32_t>(value);
        hash *= 1099511628211ull;
    };
    for (const engine::Transform* body : bodies) {
        const Vector3 p = body->position();
        const engine::Quaternion q = body->rotation();
        for (const float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) add(value);
    }
    return hash;
}

class Determinism : public physics_testing::PhysicsTest {
protected:
    Determinism() : physics_testing::PhysicsTest(kStep) {}
};

TEST_F(Determinism, TheSamePileSteppedInTwoAppsEndsInTheSamePoses) {
    // Built while app() is the only app; the second pile comes after the other app is made, as
    // Create is not told which app to use.
    const std::vector<engine::Transform*> first = BuildPile();
    const uint64_t start = HashPoses(first);

    // Declared before the app that uses it, so it is destroyed after it.
    testing_support::TempFolder otherFolder;
    engine::App other(testing_support::TestAppOptions(otherFolder.path()));
    // The other app does not pass through the fixture's constructor, so its step lengths are set
    // by hand.
    other.time().SetFixedDeltaTime(kStep);
    other.SetFrameDeltaTime(kStep);
    const std::vector<engine::Transform*> second = BuildPile();

    // 300 steps are 6 seconds. Stepping the apps in turn would let any state they share show up as
    // a difference.
    for (int step = 0; step < 300; ++step) {
        app().Step();
        other.Step();
    }
    const uint64_t firstHash = HashPoses(first);
    // Without this the test would also pass for two piles that stood still.
    EXPECT_NE(firstHash, start) << "the pile moved";
    EXPECT_EQ(firstHash, HashPoses(second));
}

}  // namespace
