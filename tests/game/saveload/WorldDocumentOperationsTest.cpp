/*
 * Runs the operations of a world document on records made in memory, without any save file.
 * GetBuildingGraph lists the records as nodes and, when its flag is true, also repairs ids, names
 * and cells in the records themselves. The other tests cover the daily pearl cap, the spawn point
 * and the teardown of live pieces. Each test starts from a reset world, so the lists exist and the
 * counters stand at 0.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/text/Localization.hpp"
#include "game/building/StartBaseBuilding.hpp"
#include "game/saveload/SavingData.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::Building::Enums::BuildItemId;

template <typename Record>
Record WithIds(int32_t id, int32_t pid) {
    Record record;
    record.id = id;
    record.pid = pid;
    return record;
}

class WorldDocumentOperationsTest : public testing_support::AppTest {
protected:
    // The reset comes first because a new document has null lists, which the tests push into. The
    // language is needed for the names that repair gives, where {0} takes the number.
    WorldDocumentOperationsTest() {
        world.ResetSave();
        engine::Localization::Current().AddLanguage({"en", "English"}, {{"DefaultChestName", "Chest {0}"}});
        engine::Localization::Current().SetLanguage("en");
    }
    SavingData world;
};

TEST_F(WorldDocumentOperationsTest, TheGraphFollowsTheKindOrderNotTheFieldOrder) {
    // The records go in out of order, so the expected list can't come from the order of insertion.
    world.beds->push_back(WithIds<SBIBed>(1, 0));
    world.floors->push_back(WithIds<SBIFloor>(0, -1));
    world.piers.push_back(WithIds<SBIPier>(2, -1));
    world.stairs->push_back(WithIds<SBIStair>(3, 0));
    world.walls->push_back(WithIds<SBIWall>(4, 0));
    world.chests->push_back(WithIds<SBIChest>(5, 0));
    world.bunkBeds.push_back(WithIds<SBIBunkBed>(6, 0));
    // A connection between pieces is no piece itself: eight entries go in and seven nodes come
    // out.
    world.zipLineConnections.push_back(ZipLineConnection{4, 6, {}});
    std::vector<BuildItemId> order;
    for (const NodeBuilding& node : world.GetBuildingGraph(false)) {
        EXPECT_FALSE(node.visited);
        order.push_back(node.buildingType);
    }
    EXPECT_EQ(order, (std::vector<BuildItemId>{BuildItemId::Floor, BuildItemId::Pier, BuildItemId::Stairs,
                                               BuildItemId::Wall, BuildItemId::Bed, BuildItemId::Chest,
                                               BuildItemId::BunkBed}));
}

// Trace from a counter of 10: the first wall has id 0 and takes 10, the second keeps 7 but still
// moves the counter to 12, and the bunk bed takes 12 and leaves 13. The ceiling and the stairs
// keep their 0 and don't move it. The floor's parent 8 comes out as -1.
TEST_F(WorldDocumentOperationsTest, RepairRenumbersOnlyTheRenumberedKinds) {
    world.floorLastId = 10;
    world.floors->push_back(WithIds<SBIFloor>(3, 8));
    world.ceils->push_back(WithIds<SBICeil>(0, 3));
    world.stairs->push_back(WithIds<SBIStair>(0, 3));
    world.walls->push_back(WithIds<SBIWall>(0, 3));
    world.walls->push_back(WithIds<SBIWall>(7, 3));
    world.bunkBeds.push_back(WithIds<SBIBunkBed>(0, 3));
    const std::vector<NodeBuilding> nodes = world.GetBuildingGraph(true);
    ASSERT_EQ(nodes.size(), 6u);
    struct Expected {
        int32_t id;
        int32_t pid;
    };
    const Expected expected[] = {{3, -1}, {0, 3}, {0, 3}, {10, 3}, {7, 3}, {12, 3}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A node reaches its record through data, so the repaired ids are read from there, in the
        // order floor, ceiling, stairs, walls, bunk bed.
        EXPECT_EQ(nodes[i].data->id, expected[i].id) << "node " << i;
        EXPECT_EQ(nodes[i].data->pid, expected[i].pid) << "node " << i;
    }
    EXPECT_EQ(world.floorLastId, 13) << "every renumbered record moves the counter, kept ids too";
}

// The same kinds of gaps that repair would fill stay as they are: parent 8, id 0, no name and no
// cells. The call's result is dropped, as its effect on the records is what counts.
TEST_F(WorldDocumentOperationsTest, WithoutRepairNothingChanges) {
    world.floors->push_back(WithIds<SBIFloor>(3, 8));
    world.walls->push_back(WithIds<SBIWall>(0, 3));
    world.chests->push_back(SBIChest{});
    world.GetBuildingGraph(false);
    EXPECT_EQ((*world.floors)[0].pid, 8);
    EXPECT_EQ((*world.walls)[0].id, 0);
    EXPECT_EQ(world.floorLastId, 0);
    EXPECT_FALSE((*world.chests)[0].humanName);
    EXPECT_FALSE((*world.chests)[0].data);
}

// Name numbers and chestLastId are counted apart. Five names are given, 0 to 4, with nightstands
// ahead of commodes, and "Food" uses up no number. The counter ends at 4 because there are three
// chests and one big chest.
TEST_F(WorldDocumentOperationsTest, UnnamedStoragesTakeNumbersInKindOrder) {
    SBIChest named;
    named.humanName = "Food";
    world.chests->push_back(SBIChest{});
    world.chests->push_back(named);
    world.chests->push_back(SBIChest{});
    world.bigChests.push_back(SBIBigChest{});
    world.commodes.push_back(SBICommode{});
    SBINightstand emptyName;
    // An empty name counts as no name and is replaced.
    emptyName.humanName = "";
    world.nightstands.push_back(emptyName);
    world.GetBuildingGraph(true);
    EXPECT_EQ((*world.chests)[0].humanName, "Chest 0");
    EXPECT_EQ((*world.chests)[1].humanName, "Food");
    EXPECT_EQ((*world.chests)[2].humanName, "Chest 1");
    EXPECT_EQ(world.bigChests[0].humanName, "Chest 2");
    EXPECT_EQ(world.nightstands[0].humanName, "Chest 3");
    EXPECT_EQ(world.commodes[0].humanName, "Chest 4");
    EXPECT_EQ(world.chestLastId, 4) << "chests and big chests, named or not";
}

// A missing list and an empty one are both filled with empty strings, 12 for a chest and 20 for a
// big chest. A list that has entries is left alone, even when it is shorter than that, like the
// one of three.
TEST_F(WorldDocumentOperationsTest, StoragesWithoutCellsGetTheirKindsEmptyCells) {
    world.chests->push_back(SBIChest{});
    SBIChest filled;
    filled.data = std::vector<std::string>{"a", "b", "c"};
    world.chests->push_back(filled);
    SBIBigChest emptyList;
    emptyList.data = std::vector<std::string>{};
    world.bigChests.push_back(emptyList);
    world.nightstands.push_back(SBINightstand{});
    world.commodes.push_back(SBICommode{});
    world.refrigerators.push_back(SBIRefrigerator{});
    world.GetBuildingGraph(true);
    EXPECT_EQ((*world.chests)[0].data, std::vector<std::string>(12));
    EXPECT_EQ((*world.chests)[1].data, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(world.bigChests[0].data, std::vector<std::string>(20));
    EXPECT_EQ(world.nightstands[0].data, std::vector<std::string>(15));
    EXPECT_EQ(world.commodes[0].data, std::vector<std::string>(25));
    EXPECT_FALSE(world.refrigerators[0].data) << "refrigerators are no storage kind of the pass";
}

TEST_F(WorldDocumentOperationsTest, ThePearlCapHoldsWithinADayAndResetsOnTheNext) {
    struct Case {
        int32_t day;
        int32_t offered;
        int32_t taken;
        int32_t sum;
    };
    // The rows share one world, so their order matters. Day 3 takes 30, then 20 of the next 30 to
    // reach the cap of 50, then nothing. Day 4 starts again from 0 and cuts 80 to 50.
    const Case cases[] = {{3, 30, 30, 30}, {3, 30, 20, 50}, {3, 5, 0, 50}, {4, 80, 50, 50}, {5, 10, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(world.StripPearlByLimit(c.day, c.offered, 50), c.taken) << "day " << c.day;
        EXPECT_EQ(world.summCollectPearlDay, c.sum) << "day " << c.day;
        // The day is stored even when nothing is taken, as in the third row.
        EXPECT_EQ(world.lastCollectPearlDay, c.day);
    }
}

TEST_F(WorldDocumentOperationsTest, PlayersSpawnAtTheFirstLiveStartPiece) {
    EXPECT_EQ(world.GetPlayerSpawnPoint(), engine::Vector3(0.0f, 2.0f, 0.0f));

    // A record alone is not enough to spawn at; without a live piece the fixed point at height 2
    // is used.
    world.starts.push_back(SBIStart{});  // a record whose piece is not built
    engine::SceneObject& gone = engine::SceneObject::Create("Start");
    SBIStart destroyed;
    destroyed.baseBuilding = gone.AddComponent<Torvane::Building::StartBaseBuilding>();
    world.starts.push_back(destroyed);
    // The record still holds its link to the destroyed piece, and that link has to count as no
    // piece.
    engine::DestroyImmediate(gone);
    EXPECT_EQ(world.GetPlayerSpawnPoint(), engine::Vector3(0.0f, 2.0f, 0.0f));

    engine::SceneObject& piece = engine::SceneObject::Create("Start");
    engine::SceneObject& spawn = engine::SceneObject::Create("SpawnPosition");
    spawn.transform().SetParent(&piece.transform(), false);
    piece.transform().SetLocalPosition({4.0f, 1.0f, 0.0f});
    spawn.transform().SetLocalPosition({0.0f, 1.5f, 2.0f});
    auto& start = piece.AddComponent<Torvane::Building::StartBaseBuilding>();
    start._spawnPosition = spawn;
    SBIStart live;
    live.baseBuilding = start;
    world.starts.push_back(live);
    // The piece at (4, 1, 0) plus its child's offset of (0, 1.5, 2) gives the point in world
    // space. This record is third in the list, so the two dead ones before it were passed over.
    EXPECT_EQ(world.GetPlayerSpawnPoint(), engine::Vector3(4.0f, 2.5f, 2.0f));
}

TEST_F(WorldDocumentOperationsTest, TeardownDeactivatesLivePiecesAndKeepsTheRecords) {
    engine::SceneObject& object = engine::SceneObject::Create("Floor");
    auto& piece = object.AddComponent<Torvane::Building::BasePoolingBuilding>();
    piece.id = 9;
    // Set so that the travel step has something to clear.
    piece.removed = true;
    SBIFloor floor = WithIds<SBIFloor>(9, -1);
    floor.baseBuilding = piece;
    world.floors->push_back(floor);
    world.walls->push_back(WithIds<SBIWall>(10, 9));  // no live piece
    // Travel clears the removed mark and keeps the id, while the teardown below resets the id to
    // 0. The checks between the two calls keep their effects apart.
    world.OnTravelScene();
    EXPECT_FALSE(piece.removed);
    EXPECT_EQ(piece.id, 9);
    world.DespawnAllBuildings();
    EXPECT_EQ(piece.id, 0);
    EXPECT_EQ(world.floors->size(), 1u);
    EXPECT_EQ(world.walls->size(), 1u);
}

}  // namespace
}  // namespace saveload_test
