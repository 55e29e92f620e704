/*
 * Puts questions to the save manager about the built world: the grid cell of a point, the
 * lightning target, pieces and records by id, the fire, lift or lock that belongs to a piece, and
 * the number of lowered anchors. Tests build pieces with Built, which also gives them records, and
 * then edit or fill the lists in world() directly. Lightning may choose among several pieces, so
 * that question is repeated twenty times to catch a wrong choice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/building/generated/PieceClasses.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Point = SaveLoadManager::Point;

TEST(WorldQueriesCells, ACellRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float x;
        float z;
        Point cell;
    };
    // Rounding halves upwards would fail here: 2.5 has to give 2 while 3.5 gives 4, and -2.5 gives
    // -2. Other values go to the nearest cell, as 2.49 and 2.51 show. The height, fixed at 7,
    // plays no part.
    for (const Case& c : {Case{2.5f, 0.0f, {2, 0}}, Case{3.5f, 0.0f, {4, 0}}, Case{-2.5f, 1.5f, {-2, 2}},
                          Case{2.49f, 2.51f, {2, 3}}, Case{0.0f, -0.5f, {0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
        EXPECT_EQ(SaveLoadManager::GridCellOf(engine::Vector3{c.x, 7.0f, c.z}), c.cell);
    }
}

class WorldQueriesTest : public BuildingTestWorld {};

TEST_F(WorldQueriesTest, ARodOnTopOfItsCellIsAlwaysStruckAndOneUnderACeilingIsNot) {
    Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    Built(BuildItemId::Floor, {2.0f, 1.0f, 0.0f});
    Built(BuildItemId::Floor, {4.0f, 1.0f, 0.0f});
    // Shares cell (2, 0) with the middle floor and stands higher, 2 against 1, so it is the top of
    // that cell and is preferred to the other floors.
    BasePoolingBuilding& rod = Built(BuildItemId::ThunderTarget, {2.0f, 2.0f, 0.0f});
    for (int strike = 0; strike < 20; ++strike) EXPECT_EQ(saves_.GetBuildingLightningHit(), &rod);

    // At height 4 this replaces the rod as the top of the cell. With no rod on top the strike may
    // fall on different pieces, so the test only rules the rod out and accepts the ceiling or a
    // floor.
    BasePoolingBuilding& ceiling = Built(BuildItemId::Ceil, {2.0f, 4.0f, 0.0f});
    for (int strike = 0; strike < 20; ++strike) {
        BasePoolingBuilding* struck = saves_.GetBuildingLightningHit();
        ASSERT_NE(struck, nullptr);
        EXPECT_NE(struck, &rod) << "the ceiling above is the top of the rod's cell";
        EXPECT_TRUE(struck == &ceiling || struck->buildItemId == BuildItemId::Floor);
    }
}

TEST_F(WorldQueriesTest, ABrokenRodIsNeverStruckAndARaftWithoutFloorsNeverIs) {
    // Asked before anything is built, when there is no piece to return.
    EXPECT_EQ(saves_.GetBuildingLightningHit(), nullptr);
    BasePoolingBuilding& floor = Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    BasePoolingBuilding& rod = Built(BuildItemId::ThunderTarget, {2.0f, 2.0f, 0.0f});
    // The broken state is read from the record. The rod stays standing but is no longer a
    // candidate, which leaves the floor as the only target.
    world().thunderTargets.front().isBroken = true;
    for (int strike = 0; strike < 20; ++strike) EXPECT_EQ(saves_.GetBuildingLightningHit(), &floor);
    // The two questions differ in the broken flag alone: a broken rod still counts as a rod that
    // is there.
    EXPECT_FALSE(saves_.HasDovoNotBrokenThunderTarget());
    EXPECT_TRUE(saves_.HasDovoThunderTarget());
    (void)rod;
}

TEST_F(WorldQueriesTest, PiecesAndRecordsAreFoundByIdAndAnUnknownIdFindsNone) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    BasePoolingBuilding& wall = Built(BuildItemId::Wall, {0.0f, 0.1f, 1.0f}, &floor.transform());
    EXPECT_EQ(saves_.GetBuildingWithID(wall.id), &wall);
    ASSERT_NE(saves_.GetBuildingDataWithID(wall.id), nullptr);
    EXPECT_EQ(saves_.GetBuildingDataWithID(wall.id)->pid, floor.id);
    EXPECT_EQ(saves_.GetBuildingWithID(wall.id + 100), nullptr);
}

TEST_F(WorldQueriesTest, AFireThatDiesDropsTheLastRecordOfItsPieceOnly) {
    // Two records belong to piece 4 and only the later one has a model, so the model shows
    // afterwards which of them was dropped.
    world().dovoFires->assign({BSIFireDovo{{}, 4, {}, nullptr}, BSIFireDovo{{}, 7, {}, nullptr},
                               BSIFireDovo{{}, 4, {}, std::make_shared<FireDovoModel>()}});
    // The lookup returns the first match, while Notify_FireDie drops the last one. With duplicates
    // the two act on different records.
    EXPECT_EQ(SaveLoadManager::GetFireAtBuilding(4, &*world().dovoFires), &world().dovoFires->front());
    EXPECT_EQ(SaveLoadManager::GetFireAtBuilding(4, nullptr), nullptr);
    saves_.Notify_FireDie(4);
    ASSERT_EQ(world().dovoFires->size(), 2u);
    EXPECT_EQ(world().dovoFires->at(0).currentModel, nullptr) << "the earlier record stays";
    // No fire belongs to piece 5, so the list keeps its size.
    saves_.Notify_FireDie(5);
    EXPECT_EQ(world().dovoFires->size(), 2u);
}

TEST_F(WorldQueriesTest, TheNearestBaseLiftIsTheLastOfTheEquallyNearAndSectionsAreSkipped) {
    BasePoolingBuilding& first = Built(BuildItemId::Lift, {-2.0f, 1.0f, 0.0f});
    BasePoolingBuilding& second = Built(BuildItemId::Lift, {2.0f, 1.0f, 0.0f});
    BasePoolingBuilding& section = Built(BuildItemId::Lift, {0.0f, 1.0f, 0.5f});
    ASSERT_EQ(world().lifts.size(), 3u);
    // The kinds are set by hand: -1 makes a lift a base, another lift's id makes it a section. The
    // section stands 0.5 from the first point asked about, nearer than either base, and would win
    // if it were not skipped.
    world().lifts[0].parentLiftId = -1;
    world().lifts[1].parentLiftId = -1;
    world().lifts[2].parentLiftId = first.id;
    // Both bases are 2 away, so the later one wins the tie. From x -1.5 the distances are 0.5 and
    // 3.5, and the first wins.
    EXPECT_EQ(saves_.GetNearestBaseLift(engine::Vector3{0.0f, 1.0f, 0.0f}), &second);
    EXPECT_EQ(saves_.GetNearestBaseLift(engine::Vector3{-1.5f, 1.0f, 0.0f}), &first);
    EXPECT_EQ(saves_.GetLiftById(section.id), &section);
    EXPECT_EQ(saves_.GetLiftById(section.id + 50), nullptr);
    // Only the records are cleared and the lifts still stand, so a null answer shows that the
    // search goes by the records.
    world().lifts.clear();
    EXPECT_EQ(saves_.GetNearestBaseLift(engine::Vector3{0.0f}), nullptr);
}

TEST_F(WorldQueriesTest, ALockIsFoundByThePieceItHangsOn) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
    BasePoolingBuilding& door = Built(BuildItemId::DoorBox, {0.0f, 0.1f, 1.0f}, &floor.transform());
    BasePoolingBuilding& chest = Built(BuildItemId::Chest, {0.0f, 0.1f, 0.0f}, &floor.transform());
    BasePoolingBuilding& lock = Built(BuildItemId::Lock, {0.0f, 1.0f, 0.0f}, &door.transform());
    // The key is the id of the piece that carries the lock, not the lock's own id. The chest
    // stands on the same floor but carries none, so it gives null.
    EXPECT_EQ(saves_.GetLockBaseBuilding(door.id), &lock);
    EXPECT_EQ(saves_.GetLockBaseBuilding(chest.id), nullptr);
}

TEST_F(WorldQueriesTest, LoweredAnchorsOfBothKindsAreCounted) {
    world().anchorFloors.resize(3);
    world().anchorFloors[0].state = AnchorFloorState::Downed;
    // Unready does not count as lowered, and neither does the default state of the third anchor.
    // That leaves one floor anchor and one metal anchor, 2 in all.
    world().anchorFloors[1].state = AnchorFloorState::Unready;
    world().anchorMetals.resize(1);
    world().anchorMetals[0].state = AnchorFloorState::Downed;
    EXPECT_EQ(saves_.GetCountDownedAnchors(), 2);
}

}  // namespace
}  // namespace building_test
