/*
 * Calls snap colliders directly with hand-filled hits: a test builds a piece, picks the collider
 * that offers a type and asks it to rotate, place, move or build. Results are read from the
 * holder's angle, the shared phantomRotation, the preview's position or the world's records.
 * Colliders are switched on by their piece's BuildTrigger, so tests that place or build something
 * activate it for the wanted type first. Button input counts by frame, so every press or release
 * is followed by a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/helpers/z_BuildSnappingSettings.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/building/snapping/PlacedTriggerColliders.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BuildTrigger;
using Torvane::Building::RotateBuildingType;

class SnapPlacementTest : public BuildingTestWorld {
protected:
    // The first snap collider of the piece offering the type.
    static BaseBuildTriggerCollider& SnapFor(BasePoolingBuilding& piece, BuildItemId type) {
        // The argument true includes inactive objects, so a collider is found even before its
        // BuildTrigger has been activated.
        for (auto* collider : piece.GetComponentsInChildren<BaseBuildTriggerCollider>(true))
            for (const auto& offset : collider->BuildOffsets)
                if (offset.buildId == type) return *collider;
        // Throwing lets the function return a reference: callers need no null check, and a test
        // that asks for a type the piece does not offer stops here with the type's name.
        throw std::runtime_error("no snap place for " + engine::EnumName(type));
    }
    // The step makes the press count as new in the frame that the next Rotate call sees. After one
    // more step without Release the button is only held.
    void Press(const std::string& button) {
        engine::VirtualInput::Current().PressButton(button);
        app().Step();
    }
    void Release(const std::string& button) {
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step();
    }
    // Brings an angle into the range from 0 up to 360, so that equal directions compare equal: -90
    // gives 270 and 360 gives 0. The input must not be below -360, because fmod keeps the sign of
    // its first operand.
    static float Yaw(const engine::Transform& t) {
        return std::fmod(t.localEulerAngles().y + 360.0f, 360.0f);
    }
};

TEST_F(SnapPlacementTest, Only180LeftThenRightReturnsTheHolderToItsFirstAngle) {
    BaseBuildTriggerCollider& snap = SnapFor(Built(BuildItemId::Floor), BuildItemId::Wall);
    ASSERT_EQ(previews_.GetRotateBehavior(BuildItemId::Wall), RotateBuildingType::Only180);
    const float first = Yaw(*snap.phantomParent);
    Press("RotateLeft");
    snap.Rotate(BuildItemId::Wall);
    // The sign is dropped because Yaw wraps: a holder that starts at 90 reads 270 after the half
    // turn, and one that starts at 270 reads 90.
    EXPECT_NEAR(std::abs(Yaw(*snap.phantomParent) - first), 180.0f, 1e-3f);
    // Released before the opposite button goes down, so that Rotate sees one direction at a time.
    Release("RotateLeft");
    Press("RotateRight");
    snap.Rotate(BuildItemId::Wall);
    EXPECT_NEAR(Yaw(*snap.phantomParent), first, 1e-3f);
}

TEST_F(SnapPlacementTest, SnappedFreeRotationAddsOneGridStepPerPressAndNothingWhileHeld) {
    BaseBuildTriggerCollider& snap = SnapFor(Built(BuildItemId::Floor), BuildItemId::Wall);
    Torvane::Building::z_BuildSnappingSettings::Instance()->SetEnabled(BuildItemId::Table, true);
    // phantomRotation is static and shared by all colliders, so an angle left by earlier use could
    // still be in it. It is zeroed to make the sums below start from a known value.
    BaseBuildTriggerCollider::phantomRotation() = engine::Vector3{0.0f};
    Press("RotateRight");
    snap.Rotate(BuildItemId::Table);
    EXPECT_FLOAT_EQ(BaseBuildTriggerCollider::phantomRotation().y, 45.0f);
    // Ends the frame of the press while the button stays down. The second Rotate must add nothing,
    // so the angle stays at 45 until a release and a new press bring it to 90.
    app().Step();
    snap.Rotate(BuildItemId::Table);
    EXPECT_FLOAT_EQ(BaseBuildTriggerCollider::phantomRotation().y, 45.0f) << "held, not pressed";
    Release("RotateRight");
    Press("RotateRight");
    snap.Rotate(BuildItemId::Table);
    EXPECT_FLOAT_EQ(BaseBuildTriggerCollider::phantomRotation().y, 90.0f);
}

TEST_F(SnapPlacementTest, DeactivatingResetsTurnedHoldersOnlyAfter45DegreeSteps) {
    for (const RotateBuildingType rule : {RotateBuildingType::Only45, RotateBuildingType::Only90}) {
        SCOPED_TRACE(engine::EnumName(rule));
        Preview(BuildItemId::Wall).rotateType = rule;
        // The cache is rebuilt after the edit, so that the colliders work with this pass's rule
        // and not with the one cached earlier.
        previews_.BuildCache();
        BasePoolingBuilding& floor = Built(BuildItemId::Floor);
        BuildTrigger& set = *floor.GetComponent<BuildTrigger>();
        BaseBuildTriggerCollider& snap = SnapFor(floor, BuildItemId::Wall);
        set.Activate(BuildItemId::Wall, false);
        EXPECT_TRUE(snap.gameObject().activeInHierarchy());
        // The holder is turned to 45 by hand in both passes, even under Only90, so the passes
        // differ only in what Deactivate does with it: back to 0 for Only45, still 45 for Only90.
        snap.phantomParent->SetLocalEulerAngles(engine::Vector3{0.0f, 45.0f, 0.0f});
        set.Deactivate();
        EXPECT_FALSE(snap.gameObject().activeInHierarchy());
        EXPECT_NEAR(Yaw(*snap.phantomParent), rule == RotateBuildingType::Only45 ? 0.0f : 45.0f, 1e-3f);
    }
}

TEST_F(SnapPlacementTest, ACeilingWithinTheToleranceStandsWhereTheCeilingPreviewWouldGo) {
    Built(BuildItemId::Ceil, engine::Vector3{0.0f, 3.0f, 0.0f});
    PhantomScript& preview = Preview(BuildItemId::Ceil);
    preview.Activate();
    const int32_t mask = LayerManager::Instance()->buildBlockerLayerMask;
    struct Case {
        float distance;
        PhantomScript::CeilBuildingStatus status;
    };
    // Both probes are level with the ceiling at x 0, so the case value is the whole distance. 0.4
    // counts as the same place and reports the ceiling there; 0.5 is past the tolerance, and since
    // only that ceiling has been built, the answer becomes No_Base.
    for (const Case c : {Case{0.4f, PhantomScript::CeilBuildingStatus::No_HasCeilAtPosition},
                         Case{0.5f, PhantomScript::CeilBuildingStatus::No_Base}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(preview.CanBuildCeilAtPos(engine::Vector3{c.distance, 3.0f, 0.0f},
                                            engine::kIdentityRotation, false, mask),
                  c.status);
    }
}

TEST_F(SnapPlacementTest, AFreeFloorPreviewStandsOnTheTopOfTheHitBoxPlusItsOffset) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    floor.GetComponent<BuildTrigger>()->Activate(BuildItemId::Table, true);
    BaseBuildTriggerCollider* top = nullptr;
    // Without the argument true the search covers active objects only, which is why the trigger
    // was activated for the table first. If several colliders refuse free vertical placement, the
    // last one is kept.
    for (auto* collider : floor.GetComponentsInChildren<BaseBuildTriggerCollider>())
        if (!collider->allowFreePlacementVertical) top = collider;
    ASSERT_NE(top, nullptr);
    // A known offset is added here, so that the expected height can be worked out in the test.
    top->BuildOffsets.push_back({BuildItemId::Table, {0.0f, 0.05f, 0.0f}, {}});
    auto& box = engine::SceneObject::Create("Box").AddComponent<engine::BoxCollider>();
    box.SetCenter(engine::Vector3{0.0f, 1.0f, 0.0f});
    box.SetSize(engine::Vector3{1.0f, 0.2f, 1.0f});
    engine::RaycastHit hit;
    hit.point = engine::Vector3{0.3f, 0.7f, 0.2f};
    hit.normal = engine::vec3::up;
    hit.collider = &box;
    // The height comes from the box and not from the hit: centre 1.0 plus half of the size 0.2
    // gives a top of 1.1, and the offset 0.05 makes 1.15. The hit's own y of 0.7 is ignored, while
    // its x of 0.3 is kept.
    top->SetPhantomPos(BuildItemId::Table, hit);
    const engine::Vector3 at = Preview(BuildItemId::Table).transform().position();
    EXPECT_NEAR(at.y, 1.15f, 1e-5f);
    EXPECT_NEAR(at.x, 0.3f, 1e-5f);
    EXPECT_TRUE(Preview(BuildItemId::Table).isEnabled);
}

TEST_F(SnapPlacementTest, NewPiecesHangOnTheCarryingPieceExceptTheRoots) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    BaseBuildTriggerCollider& onFloor = SnapFor(floor, BuildItemId::Wall);
    // The answer depends on the type asked about, not on the type the collider offers. The same
    // wall edge gives the floor as parent for a chest, but null for a floor or a pier, which stand
    // without a parent.
    EXPECT_EQ(onFloor.GetParentBuild(BuildItemId::Chest), &floor.transform());
    EXPECT_EQ(onFloor.GetParentBuild(BuildItemId::Floor), nullptr);
    EXPECT_EQ(onFloor.GetParentBuild(BuildItemId::Pier), nullptr);
    BasePoolingBuilding& window = Built(BuildItemId::Window);
    EXPECT_EQ(SnapFor(window, BuildItemId::WindowFrame).GetParentBuild(BuildItemId::WindowFrame),
              &window.transform());
}

TEST_F(SnapPlacementTest, AMovedFloorLandsAtHeightOneWithTheFloorRotation) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    // Starts at height 0.3, so that a height of 1.0 afterwards can only come from the move.
    BasePoolingBuilding& moved = Built(BuildItemId::Floor, engine::Vector3{8.0f, 0.3f, 0.0f});
    floor.GetComponent<BuildTrigger>()->Activate(BuildItemId::Floor, false);
    BaseBuildTriggerCollider& side = SnapFor(floor, BuildItemId::Floor);
    auto& marker = *moved.GetComponentInChildren<Torvane::Building::MovableBuildingTrigger>();
    engine::RaycastHit hit;
    hit.point = side.transform().position();
    hit.normal = engine::vec3::up;
    // The marker is the only argument that ties this call to the moved floor; the collider itself
    // belongs to the standing one.
    side.HandleMoving(hit, true, nullptr, marker);
    EXPECT_NEAR(moved.transform().position().y, 1.0f, 1e-5f);
    const engine::Vector3 angles = moved.transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 25.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    EXPECT_EQ(world().floors->back().id, moved.id);
}

TEST_F(SnapPlacementTest, AForcedBuildOnASnapPlacePutsTheNewPieceOnTheCarryingPiece) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    floor.GetComponent<BuildTrigger>()->Activate(BuildItemId::Wall, false);
    BaseBuildTriggerCollider& edge = SnapFor(floor, BuildItemId::Wall);
    engine::RaycastHit hit;
    hit.point = edge.transform().position();
    edge.HandleBuilding(BuildItemId::Wall, hit, true, nullptr);
    ASSERT_EQ(world().walls->size(), 1u);
    EXPECT_EQ(world().walls->front().pid, floor.id);
    // The floor and the new wall draw their ids from the same counter, in spite of its name, so
    // two pieces leave it at 2.
    EXPECT_EQ(world().floorLastId, 2);
}

}  // namespace
}  // namespace building_test
