/*
 * Tries three small scene components, each on objects made for the test. A fish zone must keep
 * points within its box however the object is placed, a trigger must switch its objects on for the
 * player alone, and a timed object must go when its time is up. The trigger's handler is called
 * directly, while the timed objects need the app to step.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/world/scene/ActivateObjectTrigger.hpp"
#include "game/world/scene/DestroyAfterStart.hpp"
#include "game/world/scene/FishMovementZone.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

using engine::Vector3;

class SceneComponentsTest : public testing_support::AppTest {
protected:
    SceneComponentsTest() { log().SetStderr(false); }
};

TEST_F(SceneComponentsTest, AFishZoneClampsEachLocalAxisToHalfItsBox) {
    engine::SceneObject& object = engine::SceneObject::Create("Aquarium");
    // The object is moved and turned a quarter, which swaps its x and z axes against the world's.
    // As the box is 4 wide and 6 deep, a clamp along world axes would give wrong limits.
    object.transform().SetPositionAndRotation(Vector3{10.0f, 1.0f, -4.0f},
                                              engine::AngleAxis(90.0f, engine::vec3::up));
    auto& zone = object.AddComponent<FishMovementZone>();
    zone.Collider = &object.AddComponent<engine::BoxCollider>();
    zone.Collider->SetSize(Vector3{4.0f, 2.0f, 6.0f});
    struct Case {
        Vector3 local, clamped;
    };
    // Half the box is 2, 1 and 3. The first point is outside on all axes and becomes (2, 1, 3);
    // the second keeps its y of -0.5 while x goes from -9 to -2 and z from -3.5 to -3; the third
    // is inside and stays as it is.
    for (const Case c :
         {Case{{5.0f, 5.0f, 5.0f}, {2.0f, 1.0f, 3.0f}}, Case{{-9.0f, -0.5f, -3.5f}, {-2.0f, -0.5f, -3.0f}},
          Case{{1.0f, 0.5f, -2.0f}, {1.0f, 0.5f, -2.0f}}}) {
        // Clamp takes and returns world points, so the local case is converted on the way in and
        // back on the way out. The tolerance covers the rounding of both conversions.
        const Vector3 result =
            object.transform().InverseTransformPoint(zone.Clamp(object.transform().TransformPoint(c.local)));
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(result[axis], c.clamped[axis], 1e-4f) << axis;
    }
    for (int draw = 0; draw < 50; ++draw) {
        const Vector3 local = object.transform().InverseTransformPoint(zone.RandomPoint());
        EXPECT_LE(std::abs(local.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(local.y), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(local.z), 3.0f + 1e-4f);
    }
}

TEST_F(SceneComponentsTest, OnlyThePlayerSwitchesTheTriggersObjectsOn) {
    engine::SceneObject& trigger = engine::SceneObject::Create("Trigger");
    auto& activate = trigger.AddComponent<ActivateObjectTrigger>();
    engine::SceneObject& hidden = engine::SceneObject::Create("Hidden");
    hidden.SetActive(false);
    activate.objectToActivate = {&hidden};
    engine::SceneObject& crate = engine::SceneObject::Create("Crate");
    // The crate is given no tag, and its entry must leave the object off.
    activate.OnTriggerEnter(crate.AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(hidden.activeSelf());
    engine::SceneObject& player = engine::SceneObject::Create("Player");
    player.SetTag("Player");
    auto& body = player.AddComponent<engine::BoxCollider>();
    activate.OnTriggerEnter(body);
    EXPECT_TRUE(hidden.activeSelf());
    // A second entry must leave the object on; the trigger does not toggle.
    activate.OnTriggerEnter(body);
    EXPECT_TRUE(hidden.activeSelf());
}

TEST_F(SceneComponentsTest, AnObjectWithNoTimeLeftGoesOnItsFirstFrame) {
    engine::SceneObject& soon = engine::SceneObject::Create("Soon");
    soon.AddComponent<DestroyAfterStart>().timeLive = 0.0f;
    engine::SceneObject& later = engine::SceneObject::Create("Later");
    later.AddComponent<DestroyAfterStart>().timeLive = 100.0f;
    // These handles can be tested after the objects are destroyed, which the plain references
    // above cannot.
    const engine::Ref<engine::SceneObject> soonRef(soon), laterRef(later);
    app().Step(2);
    EXPECT_FALSE(soonRef);
    EXPECT_TRUE(laterRef);
}

}  // namespace
}  // namespace world_test
