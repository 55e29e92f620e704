/*
 * Covers which list a log wall is saved to and loaded from, which model scale a wall takes for its
 * yaw, and how a leaf door comes back from a save. The save tests copy the piece's id before
 * SaveAndReload and look the piece up again by it afterwards, because the reload is what puts the
 * loaded piece in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/preview/TransformScaleExpandByRotation.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/devices/doors/DoorBoxInteractionObject.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::ScaleByRotation;
using Torvane::Building::TransformScaleExpandByRotation;

class WallsTest : public PiecesOnFloorWorld {};

TEST_F(WallsTest, ALogWallSavedAndLoadedComesBackFromItsOwnListAsALogWall) {
    const int32_t id = OnFloor(BuildItemId::WallLogs).id;
    SaveAndReload();
    ASSERT_EQ(world().wallsLog.size(), 1u);
    // The common list may be absent or present but empty after a load; both mean that the log wall
    // did not end up there.
    EXPECT_TRUE(!world().walls || world().walls->empty());
    const SBIWall& record = world().wallsLog.front();
    EXPECT_TRUE(record.isFromLog);
    EXPECT_EQ(record.GetBuildItemId(), BuildItemId::WallLogs);
    // Pins the number as well as the name: if the enum were renumbered, the check above would
    // still pass.
    EXPECT_EQ(static_cast<int>(record.GetBuildItemId()), 83);
    ASSERT_NE(LivePiece(id), nullptr);
    EXPECT_EQ(LivePiece(id)->buildItemId, BuildItemId::WallLogs);
}

TEST_F(WallsTest, TheModelTakesTheScaleEntryWithinFiveDegreesOfTheYawElseTheFirst) {
    // The entries used below stand at 0 and 90. A yaw of 92 is 2 degrees from 90 and takes that
    // entry's scale. 135 is 45 degrees away from it and falls back to the first entry. -88 does
    // too, which shows that the sign counts: 88 would have been within 2 degrees of 90.
    const struct {
        float yaw;
        engine::Vector3 scale;
    } cases[]{{92.0f, {2.0f, 1.0f, 1.0f}}, {135.0f, {0.5f, 1.0f, 1.0f}}, {-88.0f, {0.5f, 1.0f, 1.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        BasePoolingBuilding& wall = Spawn(BuildItemId::Wall);
        auto& scale = *wall.GetComponent<TransformScaleExpandByRotation>();
        scale._scaleByRotations = {ScaleByRotation{0.0f, {0.5f, 1.0f, 1.0f}},
                                   ScaleByRotation{90.0f, {2.0f, 1.0f, 1.0f}}};
        wall.transform().SetLocalEulerAngles(engine::Vector3{0.0f, c.yaw, 0.0f});
        // The scale is chosen during this call, so the entries and the yaw have to be set before
        // it.
        wall.OnBuildHammer();
        ASSERT_FALSE(scale._transforms.empty());
        EXPECT_TRUE(glm::all(glm::epsilonEqual(scale._transforms.front()->localScale(), c.scale, 1e-5f)));
        Torvane::Building::RemoveWithStanding(wall, world(), false);
    }
}

TEST_F(WallsTest, ALeafDoorSavedOpenLoadsClosed) {
    for (BuildItemId type : {BuildItemId::DoorMetal, BuildItemId::DoorBox}) {
        SCOPED_TRACE(engine::EnumName(type));
        BasePoolingBuilding& door = OnFloor(type);
        auto* leaf = door.GetComponentInChildren<DoorBoxInteractionObject>(true);
        ASSERT_NE(leaf, nullptr);
        EXPECT_TRUE(leaf->closed);
        // Flag and angle are both changed, because the door has to come back closed in both.
        leaf->closed = false;
        leaf->transform().SetLocalEulerAngles(engine::Vector3{0.0f, 10.0f, 0.0f});
        const int32_t id = door.id;
        SaveAndReload();
        ASSERT_NE(LivePiece(id), nullptr);
        auto* loaded = LivePiece(id)->GetComponentInChildren<DoorBoxInteractionObject>(true);
        EXPECT_TRUE(loaded->closed);
        // A freshly loaded door reports closing and closed at the same time, so the two must not
        // be treated as opposites.
        EXPECT_TRUE(loaded->IsClosing());
        EXPECT_NEAR(loaded->transform().localEulerAngles().y, DoorBoxInteractionObject::kClosedYaw, 1e-3f);
    }
}

}  // namespace
}  // namespace building_test
