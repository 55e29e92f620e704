/*
 * Covers what building pieces of different types share: coming out of a pool, taking the next id,
 * writing a record when built, and giving up id and record when removed. The tests compare the
 * live piece, the world document's lists and the lookup by id, which have to agree after each
 * step. A second fixture adds a small item database and a stocked chest to check what a removed
 * storage piece drops. The remaining tests cover interaction objects and update messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/building/PieceKinds.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"
#include "tests/support/DroppedItems.hpp"

namespace building_test {
namespace {

using Torvane::Building::PieceKinds;

class PieceBaseTest : public BuildingTestWorld {
protected:
    // The records of the world document that name the piece.
    std::vector<SavingBuildableItem*> RecordsOf(const BasePoolingBuilding& piece) {
        // Matches on the live object instead of the id, so a record with the right id but bound to
        // another piece is not counted.
        std::vector<SavingBuildableItem*> records;
        for (const NodeBuilding& node : world().GetBuildingGraph(false))
            if (node.data->baseBuilding == &piece) records.push_back(node.data);
        return records;
    }
    size_t RecordCount() { return world().GetBuildingGraph(false).size(); }
};

TEST_F(PieceBaseTest, APieceOfEveryTypeComesFromItsPoolAndAppendsOneRecordWhenBuilt) {
    int32_t expectedId = 0;
    for (const auto& kind : PieceKinds()) {
        SCOPED_TRACE(kind.className);
        BasePoolingBuilding& piece = Spawn(kind.type);
        EXPECT_EQ(piece.buildItemId, kind.type);
        EXPECT_EQ(piece.gameObject().transform().parent(), nullptr) << "outside the pool's container";
        piece.OnBuildHammer();
        // Ids are handed out from 0 with no gaps, one for each piece built, whatever its type.
        EXPECT_EQ(piece.id, expectedId++);
        const auto records = RecordsOf(piece);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->id, piece.id);
        EXPECT_EQ(records[0]->pid, -1);
        EXPECT_EQ(records[0]->Transform.get(), &piece.gameObject());
        EXPECT_EQ(BasePoolingBuilding::GetById(piece.id), &piece);
    }
    // The counter holds the next free id, so after the loop it equals the number of kinds built.
    EXPECT_EQ(world().floorLastId, expectedId);
}

TEST_F(PieceBaseTest, IdsFollowTheCounterAndAPooledPieceIsNeverFound) {
    // Elements of a braced list are evaluated from left to right, so the floor gets 0, the wall 1
    // and the chest 2.
    const int32_t ids[] = {Built(BuildItemId::Floor).id, Built(BuildItemId::Wall).id,
                           Built(BuildItemId::Chest).id};
    EXPECT_EQ(std::vector<int32_t>(std::begin(ids), std::end(ids)), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(world().floorLastId, 3);

    BasePoolingBuilding& wall = *BasePoolingBuilding::GetById(1);
    // A copy, not a reference: the removal takes the record out of the list, and the copy is put
    // back afterwards.
    const SBIWall record = world().walls->front();
    wall.OnRemove();
    world().walls->push_back(record);  // a record left behind does not bring the piece back
    EXPECT_FALSE(wall.gameObject().activeSelf());
    // A pooled piece falls back to id 0, which is also the id of the floor still standing here, so
    // the id alone does not show that a piece is in use.
    EXPECT_EQ(wall.id, 0);
    EXPECT_EQ(BasePoolingBuilding::GetById(1), nullptr);
}

TEST_F(PieceBaseTest, RemovalDropsTheOwnRecordUnlessTheRecordLivesElsewhere) {
    BasePoolingBuilding& kept = Built(BuildItemId::Barrel);
    BasePoolingBuilding& custom = Built(BuildItemId::Barrel);
    BasePoolingBuilding& plain = Built(BuildItemId::Barrel);
    custom.SetUseCustomSavingData(true);
    // The ids are 0 for kept, 1 for custom and 2 for plain. This removal leaves all three records
    // in place; only plain's removal takes one out, so 0 and 1 remain.
    custom.OnRemove();
    EXPECT_EQ(world().barrels.size(), 3u) << "a lost raft's piece leaves this document alone";
    plain.OnRemove();
    ASSERT_EQ(world().barrels.size(), 2u);
    EXPECT_EQ(world().barrels[0].id, kept.id);
    EXPECT_EQ(world().barrels[1].id, 1);
    EXPECT_FALSE(plain.gameObject().activeSelf()) << "back in the pool";
}

TEST_F(PieceBaseTest, TheRecordHoldsTheLocalPoseWithAnglesInOneTurnAndTheParentPiece) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    BasePoolingBuilding& wall = Spawn(BuildItemId::Wall);
    // Parent and local pose are set before OnBuildHammer, because that call writes the record and
    // takes both from the transform.
    wall.transform().SetParent(&floor.transform(), false);
    wall.transform().SetLocalPosition(engine::Vector3{1.0f, 0.1f, 0.0f});
    wall.transform().SetLocalRotation(engine::Euler(0.0f, -90.0f, 0.0f));
    wall.OnBuildHammer();
    const SBIWall& record = world().walls->back();
    EXPECT_EQ(record.pid, floor.id);
    EXPECT_EQ(record.position, (Vector3Record{1.0f, 0.1f, 0.0f}));
    // The angle is stored within one turn, so -90 becomes -90 + 360 = 270. The tolerance allows
    // for the rounding of a trip through a quaternion.
    EXPECT_NEAR(record.rotation.y, 270.0f, 1e-3f);
    EXPECT_FALSE(record.isFromLog);
    EXPECT_EQ(wall.GetParentId(), floor.id);
    // -1 means that a piece stands on no other piece.
    EXPECT_EQ(floor.GetParentId(), -1);
}

TEST_F(PieceBaseTest, LogVariantsLandInTheirOwnListAndRebuildAsLogs) {
    Built(BuildItemId::WallLogs);
    Built(BuildItemId::WindowSmallLogs);
    ASSERT_EQ(world().wallsLog.size(), 1u);
    ASSERT_EQ(world().windowsSmallLog.size(), 1u);
    // The log wall must not show up among the ordinary walls as well, or it would be rebuilt
    // twice.
    EXPECT_TRUE(world().walls->empty());
    EXPECT_EQ(world().wallsLog[0].GetBuildItemId(), BuildItemId::WallLogs);
    EXPECT_EQ(world().windowsSmallLog[0].GetBuildItemId(), BuildItemId::WindowSmallLogs);
}

// A storage piece holding planks (with an icon) and an item without one.
class StorageRemovalTest : public PieceBaseTest {
protected:
    // Only planks get a definition. The rope stocked below has none in this database, which makes
    // it the item without an icon.
    StorageRemovalTest() {
        app().templates().Register("TestDatabase", [](engine::SceneObject& root) {
            auto planks = std::make_shared<Torvane::Database::BaseItem>();
            planks->itemType = Torvane::ItemType::Planks;
            planks->icon =
                engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4),
                                       engine::Rect{0.0f, 0.0f, 4.0f, 4.0f}, engine::Vector2{0.5f});
            root.AddComponent<Torvane::Database::DatabaseItem>().items = {planks};
        });
        app().templates().Instantiate("TestDatabase");
        chest = &StockedChest();
    }
    // Puts the two items in separate cells, so a drop can be traced to its cell by type and
    // amount.
    BasePoolingBuilding& StockedChest() {
        BasePoolingBuilding& built = Built(BuildItemId::Chest);
        auto& storage = *built.GetComponentInChildren<::Chest>(true);
        storage.slots[0]->AddToModel(0, Torvane::ItemType::Planks, 5);
        storage.slots[1]->AddToModel(0, Torvane::ItemType::Rope, 2);
        return built;
    }
    // Nothing here undoes the change, so it also holds for later cases in the same test.
    void InRoom(bool master) {
        NetworkRoomPresence::Get().inRoom = [] { return true; };
        LobbyController::room().isMasterClient = master;
    }
    BasePoolingBuilding* chest = nullptr;
};

TEST_F(StorageRemovalTest, OnlyTheMasterOfARoomDropsWhatThePieceStored) {
    struct Case {
        const char* peer;
        bool inRoom, master;
        size_t drops;
    };
    // The offline case has to come first, because a later case would still find itself in the room
    // set up by InRoom. The master's chest holds two items but gives one drop, as the rope has no
    // icon.
    for (const Case c :
         {Case{"offline", false, true, 0u}, Case{"guest", true, false, 0u}, Case{"master", true, true, 1u}}) {
        SCOPED_TRACE(c.peer);
        if (c.inRoom) InRoom(c.master);
        // Drops from earlier cases stay in the world, so the difference is compared, not the
        // total.
        const size_t before = testing_support::DroppedItems().size();
        StockedChest().OnRemove();
        EXPECT_EQ(testing_support::DroppedItems().size() - before, c.drops);
    }
}

TEST_F(StorageRemovalTest, DroppingResourcesLosesItemsWithoutAnIconAndEmptiesEveryCell) {
    chest->DropResources();
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.itemType(), Torvane::ItemType::Planks);
    // The whole stack of 5 lands as one drop, not as five single planks.
    EXPECT_EQ(drops[0].record.quantity, 5);
    const engine::Vector3 offset = drops[0].position - chest->transform().position();
    // The drop appears above the chest, between 0.5 and 1.5 units up.
    EXPECT_NEAR(offset.y, 1.0f, 0.5f);
    // The rope's cell must be empty too, although nothing was dropped for it.
    for (const auto& cell : chest->GetComponentInChildren<::Chest>(true)->slots) EXPECT_TRUE(cell->IsEmpty());
}

TEST_F(PieceBaseTest, UseObjectsOfPiecesStandingOnAPieceAreNotItsOwn) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    auto& own = engine::SceneObject::Create("Use", &floor.transform()).AddComponent<InteractionObject>();
    // Standing on the floor makes the chest and its interaction object descendants of the floor,
    // so a plain search through the children would meet both objects.
    BasePoolingBuilding& chest = Built(BuildItemId::Chest, engine::Vector3{0.0f}, &floor.transform());
    auto& chests = engine::SceneObject::Create("Use", &chest.transform()).AddComponent<InteractionObject>();
    // The interaction objects were added after the floor was built, so the cache is refreshed
    // before the lookups.
    floor.CacheInteractionObjects();
    EXPECT_EQ(floor.GetChildIndexIO(own), 0);
    EXPECT_EQ(floor.GetChildIndexIO(chests), -1);
    // The object takes the id of the chest it belongs to, not that of the floor further up.
    EXPECT_EQ(chests.id, chest.id);
}

TEST_F(PieceBaseTest, AnUpdateThePieceDoesNotHandleIsOnlyLogged) {
    BasePoolingBuilding& floor = Built(BuildItemId::Floor);
    floor.RPC_Update({}, engine::MessageInfo{});
    EXPECT_TRUE(log().Contains("not implemented method RPC_Update", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace building_test
