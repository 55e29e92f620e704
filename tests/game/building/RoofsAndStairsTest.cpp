/*
 * Runs roofs, stairs and ladders through building, removal, moving and a save, and compares the
 * live pieces with their records in world(). The fixture supplies floor_ and the building helpers;
 * the tests place pieces on or beside it, change one thing and read the result. Where a test
 * loops, both passes share one world, so a pass clears up what it built before the next one
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/pieces/RoofBaseBuilding.hpp"
#include "game/building/pieces/StairBaseBuilding.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/devices/climbing/ClimbingTrigger.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::RoofBaseBuilding;
using Torvane::Building::StairBaseBuilding;

class RoofsAndStairsTest : public PiecesOnFloorWorld {};

// The roof hangs on a wall of the second floor, while parentRoofID may name floor_ as well.
// Removing floor_ therefore takes the roof only in the linked pass; the wall stays in both,
// because its own parent is the other floor.
TEST_F(RoofsAndStairsTest, ARoofGoesWithTheFloorItsParentRoofIdNamesWhenTheWalkReachesThatFloorFirst) {
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "linked to the first floor" : "no second link");
        BasePoolingBuilding& other = Built(BuildItemId::Floor, engine::Vector3{2.0f, 1.0f, 0.0f});
        BasePoolingBuilding& wall =
            Built(BuildItemId::Wall, engine::Vector3{0.0f, 0.1f, -1.0f}, &other.transform());
        auto& roof = static_cast<RoofBaseBuilding&>(Spawn(BuildItemId::Roof));
        EXPECT_EQ(roof.parentRoofID, -1) << "a fresh roof names no second parent";
        roof.transform().SetParent(&wall.transform(), false);
        roof.transform().SetLocalPosition(engine::Vector3{0.0f, 2.6f, 0.0f});
        // The link has to be set before OnBuildHammer, because the record read just after that
        // call is expected to carry it. Without a link the record holds -1.
        if (linked) roof.SetParentRoofId(floor_.id);
        roof.OnBuildHammer();
        ASSERT_FALSE(world().roofs.empty());
        EXPECT_EQ(world().roofs.back().parentRoofId, linked ? floor_.id : -1);

        Torvane::Building::RemoveWithStanding(floor_, world(), false);
        EXPECT_EQ(roof.gameObject().activeSelf(), !linked);
        EXPECT_TRUE(wall.gameObject().activeSelf());
        if (!linked) {
            EXPECT_EQ(roof.parentRoofID, -1);
        }
        // In the unlinked pass the roof is still on the wall and goes now, with the floor that
        // carries both.
        Torvane::Building::RemoveWithStanding(other, world(), false);
        EXPECT_EQ(roof.parentRoofID, -1) << "a pooled roof forgets its second parent";
        // Puts the removed floor_ back, so that the next pass has a floor to link to and to
        // remove.
        floor_.transform().SetPosition(engine::Vector3{0.0f, 1.0f, 0.0f});
        floor_.OnBuildHammer();
    }
}

TEST_F(RoofsAndStairsTest, StairsCarryTheirHealthThroughTheirRecords) {
    auto& stairs = static_cast<StairBaseBuilding&>(OnFloor(BuildItemId::Stairs));
    ASSERT_EQ(world().stairs->size(), 1u);
    EXPECT_FLOAT_EQ(world().stairs->front().health, 100.0f);
    // The live piece is left alone, so 40 after the reload shows that the health travelled in the
    // record.
    world().stairs->front().health = 40.0f;
    const int32_t id = stairs.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<StairBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FLOAT_EQ(loaded->health, 40.0f);
}

TEST_F(RoofsAndStairsTest, PickingUpOrMovingALadderEndsEveryonesClimbing) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "picked up");
        BasePoolingBuilding& ladder = OnFloor(BuildItemId::Ladder);
        auto* zone = ladder.GetComponentInChildren<ClimbingTrigger>(true);
        ASSERT_NE(zone, nullptr);
        std::vector<FirstPersonController*> climbers;
        for (const char* name : {"A", "B"}) {
            auto& climber = engine::SceneObject::Create(name).AddComponent<FirstPersonController>();
            // Each climber is entered in both places by hand, the controller's flag and the zone's
            // list, because the ladder has to undo both.
            climber.SetClimbing(true);
            zone->playersOnLadder.emplace_back(&climber);
            climbers.push_back(&climber);
        }
        if (moved)
            ladder.OnStartMove();
        else
            Torvane::Building::RemoveWithStanding(ladder, world(), false);
        for (FirstPersonController* climber : climbers) EXPECT_FALSE(climber->isClimbing);
        EXPECT_TRUE(zone->playersOnLadder.empty());
        // The moved ladder has not been removed yet, so it goes here; the other pass already did
        // this.
        if (moved) Torvane::Building::RemoveWithStanding(ladder, world(), false);
    }
}

}  // namespace
}  // namespace building_test
