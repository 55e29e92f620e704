/*
 * Checks ray, sphere, overlap and line queries against colliders of each kind. A table of rays
 * runs over one fixed scene; further fixtures check the order of hits and the cutting off at a
 * full buffer, and that changes to colliders count for the very next query. The app is not stepped
 * here: the tests build or change the scene and ask at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/physics/Physics.hpp"
#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::Collider;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;
namespace Physics = engine::Physics;

namespace {

// A scene of one collider of each kind, spread along x:
//   box at x=0 (size 2), sphere at x=10 (r 1), capsule at x=20 (r 0.5, height 3, along y),
//   terrain from x=30 to 40 (flat at height 1), trigger box at x=50, mesh box at x=60 (size 2).
class QueryScene : public physics_testing::PhysicsTest {
protected:
    QueryScene() {
        Box("box", {0, 0, 0}, Vector3(2.0f));
        Sphere("sphere", {10, 0, 0}, 1.0f);
        // Height counts the caps, so the capsule reaches from y -1.5 to 1.5, with the round part
        // beginning at y -1 and 1.
        auto& capsule = Object("capsule", {20, 0, 0}).AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(3.0f);
        auto data = std::make_shared<engine::TerrainData>();
        data->SetHeightmapResolution(3);
        data->SetSize({10, 2, 10});
        // Nine samples for a grid of 3 by 3. Each gives 0.5 * 2 = 1 above the object, which sits
        // at y -5, so the surface is at y -4 in the world.
        data->SetHeights(std::vector<float>(9, 0.5f));
        Object("terrain", {30, -5, -5}).AddComponent<engine::TerrainCollider>().SetTerrainData(data);
        Box("trigger", {50, 0, 0}, Vector3(2.0f)).SetIsTrigger(true);
        auto& mesh = Object("mesh", {60, 0, 0}).AddComponent<engine::MeshCollider>();
        // Centre and half size, so the mesh reaches 1 to each side of x 60.
        mesh.SetMeshBounds({Vector3(0.0f), Vector3(1.0f)});
    }
};

// One ray with the hit it should give. Distance and normal are not looked at when no hit is
// expected.
struct RayCase {
    const char* name;
    Ray ray;
    float maxDistance;
    const char* expected;  // object hit, or "" for none
    float distance;
    Vector3 normal;
    // Runs inside the test, because the table is made before there is an app whose query settings
    // could be changed. Empty when the defaults will do.
    std::function<void()> setup;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RayCases : public QueryScene, public testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, MeetTheNearestSurface) {
    const RayCase& c = GetParam();
    if (c.setup) c.setup();
    RaycastHit hit;
    const bool found = Physics::Raycast(c.ray, hit, c.maxDistance);
    if (std::string(c.expected).empty()) {
        // The collider is read for the message just when something was found, since a miss has
        // none to name.
        EXPECT_FALSE(found) << (found ? hit.collider->gameObject().name() : "");
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f)
        << hit.normal.x << "," << hit.normal.y << "," << hit.normal.z;
    // Distance is measured in world units whatever the length of the direction: from y 5 along (0,
    // -3, 0), a distance of 4 ends at y 1. The case with a zero direction has returned before
    // this, so normalize does not meet it.
    const Vector3 expectedPoint = c.ray.origin + glm::normalize(c.ray.direction) * c.distance;
    EXPECT_NEAR(glm::distance(hit.point, expectedPoint), 0.0f, 1e-3f);
}

// The distances follow from the scene. From x -5 to the box face at -1 is 4; from y 5 to the
// capsule's top at 1.5 is 3.5, but at its rim, x 19.5, the ray first touches at y 1, which gives
// 4. The terrain at y -4 is 14 below y 10 and 6 above y -10. Back face hits keep the surface's own
// normal, so it points along the ray there and not against it.
INSTANTIATE_TEST_SUITE_P(
    Table, RayCases,
    testing::Values(
        RayCase{"box from outside", {{-5, 0, 0}, {1, 0, 0}}, 100, "box", 4, {-1, 0, 0}, {}},
        RayCase{
            "box from above, unnormalised direction", {{0, 5, 0}, {0, -3, 0}}, 100, "box", 4, {0, 1, 0}, {}},
        RayCase{"box grazed along its top face", {{-5, 1, 0}, {1, 0, 0}}, 100, "box", 4, {-1, 0, 0}, {}},
        RayCase{"box just missed", {{-5, 1.001f, 0}, {1, 0, 0}}, 9, "", 0, {}, {}},
        RayCase{"box from inside: skipped, the sphere behind is met",
                {{0, 0, 0}, {1, 0, 0}},
                100,
                "sphere",
                9,
                {-1, 0, 0},
                {}},
        RayCase{"beyond the maximum distance", {{-5, 0, 0}, {1, 0, 0}}, 3.9f, "", 0, {}, {}},
        RayCase{"sphere from outside", {{10, 5, 0}, {0, -1, 0}}, 100, "sphere", 4, {0, 1, 0}, {}},
        RayCase{"sphere grazed at its side", {{10, 5, 1}, {0, -1, 0}}, 100, "sphere", 5, {0, 0, 1}, {}},
        RayCase{"sphere from inside: nothing", {{10, 0, 0}, {0, 1, 0}}, 100, "", 0, {}, {}},
        RayCase{"capsule side", {{20, 0, -5}, {0, 0, 1}}, 100, "capsule", 4.5f, {0, 0, -1}, {}},
        RayCase{"capsule cap from above", {{20, 5, 0}, {0, -1, 0}}, 100, "capsule", 3.5f, {0, 1, 0}, {}},
        RayCase{
            "capsule grazed past its cap", {{19.5f, 5, 0}, {0, -1, 0}}, 100, "capsule", 4.0f, {-1, 0, 0}, {}},
        RayCase{"capsule from inside: nothing", {{20, 0.5f, 0}, {0, 1, 0}}, 100, "", 0, {}, {}},
        RayCase{"terrain from above", {{35, 10, 0}, {0, -1, 0}}, 100, "terrain", 14, {0, 1, 0}, {}},
        RayCase{"terrain from below without back faces", {{35, -10, 0}, {0, 1, 0}}, 100, "", 0, {}, {}},
        RayCase{"terrain from below with back faces",
                {{35, -10, 0}, {0, 1, 0}},
                100,
                "terrain",
                6,
                {0, 1, 0},
                [] { Physics::SetQueriesHitBackfaces(true); }},
        RayCase{"trigger hit by default", {{50, 5, 0}, {0, -1, 0}}, 100, "trigger", 4, {0, 1, 0}, {}},
        RayCase{"trigger skipped when the global switch is off",
                {{50, 5, 0}, {0, -1, 0}},
                100,
                "",
                0,
                {},
                [] { Physics::SetQueriesHitTriggers(false); }},
        RayCase{"non-convex mesh from inside: nothing without back faces",
                {{60, 0, 0}, {0, 1, 0}},
                100,
                "",
                0,
                {},
                {}},
        RayCase{"non-convex mesh from inside with back faces: its far side",
                {{60, 0, 0}, {0, 1, 0}},
                100,
                "mesh",
                1,
                {0, 1, 0},
                [] { Physics::SetQueriesHitBackfaces(true); }},
        RayCase{"zero direction meets nothing", {{-5, 0, 0}, {0, 0, 0}}, 100, "", 0, {}, {}}));

// The place is a fraction of the terrain's size from its corner at (30, -5): (32.5 - 30) / 10 and
// (-2.5 + 5) / 10 are both 0.25.
TEST_F(QueryScene, TerrainHitsReportTheirPlaceOnTheField) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(32.5f, 10, -2.5f), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
}

TEST_F(QueryScene, MasksAndTriggerOverridesChooseWhatCounts) {
    // Has no collider, so it must not turn up in the overlap at the origin below.
    Object("bystander", {0, 0, 0});
    const Ray down{{50, 5, 0}, {0, -1, 0}};
    RaycastHit hit;
    EXPECT_FALSE(
        Physics::Raycast(down, hit, 100, engine::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    // With the global switch off, the argument of the single query still decides.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(
        Physics::Raycast(down, hit, 100, engine::kDefaultRaycastLayers, QueryTriggerInteraction::Collide));

    // The box is the one collider near the origin, so it is the first result.
    Collider* box = Physics::OverlapSphere({0, 0, 0}, 0.1f).at(0);
    box->gameObject().SetLayer(5);
    const Ray east{{-5, 0, 0}, {1, 0, 0}};
    // A mask holds one bit for each layer: bit 0 no longer matches the box, which is now on layer
    // 5.
    EXPECT_FALSE(Physics::Raycast(east, hit, 5, 1 << 0));
    EXPECT_TRUE(Physics::Raycast(east, hit, 5, 1 << 5));
    box->gameObject().SetLayer(engine::kIgnoreRaycastLayer);
    EXPECT_FALSE(Physics::Raycast(east, hit, 5)) << "the default mask leaves out Ignore Raycast";
    EXPECT_TRUE(Physics::Raycast(east, hit, 5, engine::kAllLayers));
}

class CastOrdering : public physics_testing::PhysicsTest {
protected:
    // Five boxes in a row along z at 2, 4, ..., 10, made in a shuffled order; two more whose near
    // faces meet at z = 11.75.
    CastOrdering() {
        // Creation order differs from distance order on purpose, so that a query which returned
        // hits as registered would fail the tests for nearest first.
        for (float z : {6.0f, 2.0f, 10.0f, 4.0f, 8.0f})
            Box("z" + std::to_string(static_cast<int>(z)), {0, 0, z}, {4, 4, 0.5f});
        Box("twinB", {0, 0, 12}, {1, 4, 0.5f});
        Box("twinA", {0, 0, 12}, {2, 4, 0.5f});
    }
};

TEST_F(CastOrdering, BuffersKeepTheNearestHits) {
    std::array<RaycastHit, 3> buffer;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    // The ray crosses all seven boxes. The three kept must be the nearest, though z10 was made
    // before z4.
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, buffer, 100), 3);
    EXPECT_EQ(buffer[0].collider->gameObject().name(), "z2");
    EXPECT_EQ(buffer[1].collider->gameObject().name(), "z4");
    EXPECT_EQ(buffer[2].collider->gameObject().name(), "z6");
    ASSERT_EQ(Physics::SphereCastNonAlloc(ray, 0.25f, buffer, 100), 3);
    EXPECT_EQ(buffer[0].collider->gameObject().name(), "z2");
    // The sphere touches when its centre is its radius short of the face: 1.75 - 0.25 = 1.5. The
    // hit point lies on the face itself, at 1.75.
    EXPECT_NEAR(buffer[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(buffer[0].point.z, 1.75f, 1e-4f);
}

TEST_F(CastOrdering, EqualDistancesGoByColliderId) {
    // Starts at z 11, past z10, so that only the twins are ahead, both at a distance of 0.75.
    const auto hits = Physics::RaycastAll({{0, 0, 11}, {0, 0, 1}}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "twinB") << "made first, so the lower id";
    EXPECT_EQ(hits[1].collider->gameObject().name(), "twinA");
}

TEST_F(CastOrdering, OverlapsComeInRegistrationOrderAndBuffersTruncate) {
    std::array<Collider*, 2> buffer{};
    // The second vector is half sizes, so the box covers z 3 to 11 and meets z4, z6, z8 and z10.
    // In order of creation these are z6, z10, z4, z8, and the buffer keeps the first two. Overlaps
    // have no distance to sort by.
    ASSERT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 7}, {1, 1, 4}, buffer), 2);
    EXPECT_EQ(buffer[0]->gameObject().name(), "z6");
    EXPECT_EQ(buffer[1]->gameObject().name(), "z10");
    const auto all = Physics::OverlapSphere({0, 0, 7}, 3.5f);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2]->gameObject().name(), "z4");
}

TEST_F(CastOrdering, SphereCastStartingInsideSkipsThatCollider) {
    RaycastHit hit;
    // The sphere starts within z2, so the cast passes over it and reports the next box.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 2), 0.5f, Vector3(0, 0, 1), hit, 100));
    EXPECT_EQ(hit.collider->gameObject().name(), "z4");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.5f).size(), 1u) << "overlaps report what they start in";
}

TEST_F(CastOrdering, LinecastStopsAtItsEnd) {
    // The near face of z2 is at 1.75, so a line to 1.7 falls short and one to 1.8 gets there.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 1.7f}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 1.8f}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "z2");
}

class WorldChanges : public physics_testing::PhysicsTest {};

// No step runs between a change and the query after it, so each change has to reach the query
// world by itself.
TEST_F(WorldChanges, EveryChangeCountsForTheNextQuery) {
    engine::BoxCollider& box = Box("box", {0, 0, 0});
    const Ray ray{{0, 0, -5}, {0, 0, 1}};
    EXPECT_TRUE(Physics::Raycast(ray, 10)) << "added at run time";
    box.transform().SetPosition({3, 0, 0});
    EXPECT_FALSE(Physics::Raycast(ray, 10)) << "moved";
    // At x 3 with a width of 8 the box spans -1 to 7 and covers the ray at x 0 again.
    box.transform().SetLocalScale({8, 1, 1});
    EXPECT_TRUE(Physics::Raycast(ray, 10)) << "rescaled";
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, 10)) << "disabled";
    box.SetEnabled(true);
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::CheckBox({3, 0, 0}, Vector3(0.1f))) << "deactivated";
    box.gameObject().SetActive(true);
    EXPECT_TRUE(Physics::CheckBox({3, 0, 0}, Vector3(0.1f))) << "activated again";

    engine::SceneObject& parent = Object("parent", {0, 0, 0});
    // False keeps the local position and scale, so the box still spans x -1 to 7 under its parent,
    // and the probe at x 0 finds it once the parent has moved to y 20.
    box.transform().SetParent(&parent.transform(), false);
    parent.transform().SetPosition({0, 20, 0});
    EXPECT_TRUE(Physics::CheckSphere({0, 20, 0}, 0.1f)) << "moved with its parent";
    // The centre is given in the box's own space; with a y scale of 1 it lifts the shape by 5, to
    // y 25.
    box.SetCenter({0, 5, 0});
    EXPECT_TRUE(Physics::CheckSphere({0, 25, 0}, 0.1f)) << "new centre";
}

// Small moves leave the broad phase's padded boxes alone; queries still meet the shapes as they
// are now, to the millimetre.
TEST_F(WorldChanges, SmallMovesAreSeenExactlyByQueries) {
    engine::BoxCollider& box = Box("box", {0, 0, 0});
    // The result is not used: this query runs before the moves so that the world already knows the
    // box at x 0 when they begin.
    Physics::Raycast(Ray{{0, 5, 0}, {0, -1, 0}}, 10);
    for (const float x : {0.05f, -0.05f, 0.08f, 0.02f, 0.3f, -0.09f}) {
        box.transform().SetPosition({x, 0, 0});
        // The box is 1 wide, so its right side is half a unit from its centre. Rays 1 mm to either
        // side of it must disagree, and so must spheres centred 0.05 away with a radius 1 mm more
        // or less than that.
        const float edge = x + 0.5f;
        EXPECT_TRUE(Physics::Raycast(Ray{{edge - 0.001f, 5, 0}, {0, -1, 0}}, 10)) << x;
        EXPECT_FALSE(Physics::Raycast(Ray{{edge + 0.001f, 5, 0}, {0, -1, 0}}, 10)) << x;
        EXPECT_TRUE(Physics::CheckSphere({edge + 0.05f, 0, 0}, 0.051f)) << x;
        EXPECT_FALSE(Physics::CheckSphere({edge + 0.05f, 0, 0}, 0.049f)) << x;
    }
}

TEST_F(WorldChanges, ClosestPointAndBoundsFollowTheShape) {
    engine::SphereCollider& sphere = Sphere("sphere", {0, 0, 0}, 1.0f);
    // A point outside is brought to the surface along the line to the centre: from x 5 to x 1 for
    // a radius of 1.
    EXPECT_NEAR(glm::distance(sphere.ClosestPoint({5, 0, 0}), Vector3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(sphere.ClosestPoint({0.2f, 0, 0}), Vector3(0.2f, 0, 0)) << "inside: the point itself";
    sphere.SetRadius(2.0f);
    EXPECT_EQ(sphere.bounds().extents, Vector3(2.0f));
}

TEST_F(WorldChanges, BadSizesAreRefusedWithAnError) {
    log().StartCapture();
    engine::BoxCollider& box = Box("box", {0, 0, 0});
    box.SetSize({1, -1, 1});
    // The whole size is refused, not just its bad part, and the size set by the Box helper stays.
    EXPECT_EQ(box.size(), Vector3(1.0f));
    EXPECT_TRUE(log().Contains("size", engine::LogLevel::Error));
}

}  // namespace
