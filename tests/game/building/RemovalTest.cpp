/*
 * Removes pieces from a small raft and checks how the removal spreads to what stands on them, what
 * comes back to the inventory and when the player is asked first. The fixture builds the raft, the
 * player and the building costs; most tests then start a removal at the floor through its
 * destruction object. The first test looks at the cascade alone, where pieces are collected from
 * the building graph into groups by type. Results are read from the live pieces, the world's
 * record lists and the inventory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/DovoGraph.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/removing/WorldDestructorHelper.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/PopupWindow.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::ItemType;
using Torvane::Building::PoolDestructionObject;

// A piece that always asks before it goes.
class AskingPiece final : public BasePoolingBuilding, public Torvane::Building::IConfirmDestroy {
public:
    bool NeedConfirmDestroy() const override { return true; }
};

// A raft of one floor carrying two walls and a chest, a local player with an inventory, and an item
// database whose floor costs planks, wall rope and chest scrap.
class RemovalTest : public BuildingTestWorld {
protected:
    RemovalTest() {
        // The game starts in play, so the switch to the dialog state and back can be seen in the
        // confirmation test.
        engine::SceneObject::Create("GameManager")
            .AddComponent<Torvane::GameManager>()
            .ChangeState(Torvane::GameState::InGame);
        auto& database = engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();
        // Each type costs 20 of its own resource, so what turns up in the inventory tells which
        // pieces gave something back.
        for (const auto& [type, input] :
             std::vector<std::pair<BuildItemId, ItemType>>{{BuildItemId::Floor, ItemType::Planks},
                                                           {BuildItemId::Wall, ItemType::Rope},
                                                           {BuildItemId::Chest, ItemType::Scrap}}) {
            auto receipt = std::make_shared<Torvane::Database::BuildingReceipt>();
            receipt->output = {Define(ItemType::None), type};
            receipt->inputs = {Torvane::InputItem{Define(input), 20}};
            database.buildingReceipts.push_back(receipt);
        }
        // Define adds to this list on every call, so it is handed over only after all receipts are
        // made.
        database.items = definitions_;
        app().templates().Register("TestPlayer", [](engine::SceneObject& root) {
            root.AddComponent<Player>();
            root.AddComponent<ActiveItem>();
            root.AddComponent<PlayerDraftController>();
            root.AddComponent<CharacterStats>();
            root.AddComponent<PlayerInventory>();
            root.AddComponent<Interactions>();
        });
        // The player's inventory and interactions sit on the same object, and the tests reach them
        // through the player.
        player_ = app().templates().Instantiate("TestPlayer")->GetComponent<Player>();
        Player::SetInstance(player_);
        // The floor comes first because the others need it as their parent. The chest is built
        // between the walls, so the two walls are not neighbours in build order.
        floor_ = &Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
        wallA_ = &Built(BuildItemId::Wall, {0.0f, 0.1f, 1.0f}, &floor_->transform());
        chest_ = &Built(BuildItemId::Chest, {0.0f, 0.1f, 0.0f}, &floor_->transform());
        wallB_ = &Built(BuildItemId::Wall, {0.0f, 0.1f, -1.0f}, &floor_->transform());
    }

    std::shared_ptr<const Torvane::UI::Database::BaseItem> Define(ItemType type) {
        auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
        item->itemType = type;
        // Higher than the 20 a receipt costs, so a full refund fits in one stack.
        item->maxStack = 100;
        definitions_.push_back(item);
        return item;
    }
    PoolDestructionObject& DestructionOf(BasePoolingBuilding& piece) {
        return *piece.GetComponentInChildren<PoolDestructionObject>(true);
    }
    int32_t Count(ItemType type) { return player_->Inventory->GetCountAtInventory(type); }
    // The pieces still standing, of those on the raft at the start.
    std::vector<std::string> Standing() {
        std::vector<std::string> names;
        // Both conditions count: a collected piece is marked removed before it has to be back in
        // the pool, and a pooled one is inactive.
        for (auto [piece, name] : std::vector<std::pair<BasePoolingBuilding*, std::string>>{
                 {floor_, "floor"}, {wallA_, "wallA"}, {chest_, "chest"}, {wallB_, "wallB"}})
            if (piece->gameObject().activeSelf() && !piece->removed) names.push_back(name);
        return names;
    }

    std::vector<std::shared_ptr<const Torvane::UI::Database::BaseItem>> definitions_;
    Player* player_ = nullptr;
    BasePoolingBuilding* floor_ = nullptr;
    BasePoolingBuilding* wallA_ = nullptr;
    BasePoolingBuilding* chest_ = nullptr;
    BasePoolingBuilding* wallB_ = nullptr;
};

TEST_F(RemovalTest, TheCascadeGroupsByTypeFloorFirstInTheOrderMet) {
    std::vector<NodeBuilding> nodes = world().GetBuildingGraph(false);
    Torvane::Building::DovoGraph graph;
    graph.Generate(nodes);
    // Collecting has a side effect: it marks the pieces as removed, so it is not a harmless query
    // on a raft that should stay.
    const auto groups = Torvane::Building::WorldDestructorHelper(graph, *floor_).GetRemoveBuildings();
    std::vector<BuildItemId> order;
    for (const auto& group : groups) order.push_back(group.first);
    // Four pieces make three groups: one floor, two walls and one chest.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front(), BuildItemId::Floor);
    ASSERT_EQ(groups[0].second.size(), 1u);
    EXPECT_TRUE(floor_->removed) << "collected pieces are marked removed";
    for (const auto& group : groups) {
        // The walls are searched for by type, so the test does not fix whether walls or chest come
        // second.
        if (group.first == BuildItemId::Wall) {
            EXPECT_EQ(group.second.size(), 2u);
        }
    }
}

TEST_F(RemovalTest, RemovingAFloorTakesEverythingOnItAndReturnsOnlyFloorResources) {
    struct Case {
        std::string name;
        bool byLocalPlayer;
        bool planksBack;
    };
    for (const Case& c : {Case{"the local player's chop", true, true}, Case{"no instigator", false, false}}) {
        SCOPED_TRACE(c.name);
        // The first case has sent the whole raft away. The members are pointed at newly built
        // pieces, because Standing and the removal below work through them.
        if (floor_->removed || !floor_->gameObject().activeSelf()) {
            floor_ = &Built(BuildItemId::Floor, {0.0f, 1.0f, 0.0f});
            wallA_ = &Built(BuildItemId::Wall, {0.0f, 0.1f, 1.0f}, &floor_->transform());
            chest_ = &Built(BuildItemId::Chest, {0.0f, 0.1f, 0.0f}, &floor_->transform());
            wallB_ = &Built(BuildItemId::Wall, {0.0f, 0.1f, -1.0f}, &floor_->transform());
        }
        // Planks won in the first case stay in the inventory, so the second case is measured from
        // a new starting count.
        const int32_t planks = Count(ItemType::Planks);
        DestructionOf(*floor_).DestroyObject(c.byLocalPlayer ? player_ : nullptr);
        EXPECT_TRUE(Standing().empty());
        EXPECT_TRUE(world().floors->empty());
        EXPECT_TRUE(world().walls->empty());
        EXPECT_TRUE(world().chests->empty());
        // Compares growth with expectation in both directions: with no instigator the count must
        // not rise.
        EXPECT_EQ(Count(ItemType::Planks) > planks, c.planksBack);
        EXPECT_EQ(Count(ItemType::Rope), 0) << "later groups never return resources";
        EXPECT_EQ(Count(ItemType::Scrap), 0);
    }
}

TEST_F(RemovalTest, ABurningPieceLosesItsFireBeforeItGoes) {
    engine::SceneObject& flames = engine::SceneObject::Create("Fire");
    auto& fire = flames.AddComponent<Torvane::Building::FireDovo>();
    auto model = std::make_shared<FireDovoModel>(FireDovoModel{FireDovoStage::Small, 0.0f, 100.0f});
    // The fire is not a child of the wall; this call and the record's wall id are what tie them
    // together.
    fire.Init(wallA_, model);
    // The record and the component share one model, and the removal has to deal with both.
    world().dovoFires->push_back(BSIFireDovo{{}, wallA_->id, &flames, model});
    // Starts at the floor, so the burning wall is reached through the cascade and not removed
    // directly.
    DestructionOf(*floor_).DestroyObject(player_);
    EXPECT_FALSE(fire.active);
    EXPECT_TRUE(world().dovoFires->empty());
}

TEST_F(RemovalTest, APieceThatAsksWaitsForTheAnswerAndNoChangesNothing) {
    auto& popup = engine::SceneObject::Create("Confirm").AddComponent<PopupWindow>();
    // The window has to be in place before the removal starts, as the question is shown through
    // it.
    ui_.DestroyBuildingConfirmWindow = popup;
    // The asking component hangs below the chest while the removal starts at the floor, so one
    // asking part anywhere in the cascade is enough to hold back the whole raft.
    engine::SceneObject::Create("Asking", &chest_->transform()).AddComponent<AskingPiece>();
    const std::vector<std::string> before = Standing();
    DestructionOf(*floor_).DestroyObject(player_);
    EXPECT_EQ(Standing(), before) << "nothing goes before the answer";
    // Destroy mode is switched off while the question is open, and No must bring back both the
    // mode and the game state.
    EXPECT_FALSE(player_->Interactions->destroyMode);
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), Torvane::GameState::DialogWindow);

    popup.Button_No();
    // Standing also looks at the removed mark, so a refused removal must not leave that mark on a
    // piece.
    EXPECT_EQ(Standing(), before);
    EXPECT_EQ(world().floors->size(), 1u);
    EXPECT_EQ(Count(ItemType::Planks), 0);
    EXPECT_TRUE(player_->Interactions->destroyMode);
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), Torvane::GameState::InGame);

    // The same removal is asked for again, which shows that an earlier No does not block a later
    // Yes.
    DestructionOf(*floor_).DestroyObject(player_);
    popup.Button_Yes();
    EXPECT_TRUE(Standing().empty());
    EXPECT_GT(Count(ItemType::Planks), 0);
}

TEST_F(RemovalTest, ARemovalOfAnUnknownPieceOrLostRaftRemovesNothing) {
    // One call has an id no piece bears and the other a valid floor id with an unknown raft, so
    // each lookup is shown to stop the removal by itself.
    AdditionalRPCs::Remove(9999, true, -1);
    AdditionalRPCs::Remove(floor_->id, true, 5);  // no lost raft has view 5
    EXPECT_EQ(Standing().size(), 4u);
    EXPECT_EQ(Count(ItemType::Planks), 0);
}

}  // namespace
}  // namespace building_test
