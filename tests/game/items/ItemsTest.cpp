/*
 * Builds the scene that the item tests share: a save manager, a player made from a template and an
 * item database filled from a list of definitions. The constructor defines the stock items,
 * creates the player and makes the database last. A test that defines more items has to call
 * MakeDatabase again, because the definitions are handed over when the database is instantiated.
 */
#include "tests/game/items/ItemsTest.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"

namespace items_test {

using enum ItemType;

ItemsTest::ItemsTest() {
    save_ = &engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    for (const auto& [type, stack] : std::vector<std::pair<ItemType, int32_t>>{{Planks, 20},
                                                                               {Scrap, 20},
                                                                               {Rope, 20},
                                                                               {Seaweed, 20},
                                                                               {Stone, 10},
                                                                               {CannedFood, 10},
                                                                               {WaterBottle, 5}})
        Define(type, stack);
    for (ItemType tool : DatabaseItem::TOOLS_ID) Define(tool, 1);
    app().templates().Register("TestPlayer", [](engine::SceneObject& root) {
        root.AddComponent<Player>();
        root.AddComponent<ActiveItem>();
        root.AddComponent<PlayerDraftController>();
        root.AddComponent<CharacterStats>();
        root.AddComponent<PlayerInventory>();
    });
    // Instantiating runs the builder above, so the player and its companion components come into
    // being together on one object.
    player_ = app().templates().Instantiate("TestPlayer")->GetComponent<Player>();
    MakeDatabase();
}

// The definition is appended, not swapped for an earlier one of the same type, and stays shared
// between the list and the caller.
std::shared_ptr<const BaseItem> ItemsTest::Define(ItemType itemType, int32_t maxStack) {
    auto item = std::make_shared<BaseItem>();
    item->itemType = itemType;
    item->localizedKey = "Items/" + engine::EnumName(itemType);
    item->maxStack = maxStack;
    definitions_.push_back(item);
    return item;
}

DatabaseItem& ItemsTest::MakeDatabase() {
    // The old database is destroyed at once, before its successor exists. References taken earlier
    // from database() are dead after this.
    if (database_) engine::DestroyImmediate(database_->gameObject());
    app().templates().Register("TestDatabase", [this](engine::SceneObject& root) {
        root.AddComponent<DatabaseItem>().items = definitions_;
    });
    database_ = app().templates().Instantiate("TestDatabase")->GetComponent<DatabaseItem>();
    return *database_;
}

// Writes entry 0 of the cell directly, past any stacking rule, so a test can set up stacks such as
// 999 planks.
void ItemsTest::Put(SlotModel& cell, ItemType itemType, int32_t quantity, int32_t maxStack, int32_t cond) {
    cell.SetSlotModelAt(0, static_cast<int32_t>(itemType), cond, maxStack, quantity, {});
}

void ItemsTest::EnterPvPRoom() {
    Player::SetInstance(player_);
    // Being in a room is simulated by replacing the query; no connection is opened.
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    LobbyController::room().isPvPRoom = true;
}

void ItemsTest::FillAllBut(std::vector<SlotModel*> keepEmpty) {
    // Cells are matched by address. The stone stacks are at their limit of 10, so they have no
    // room for more stone either.
    for (const auto& cell : inventory().inventoryCells)
        if (std::find(keepEmpty.begin(), keepEmpty.end(), cell.get()) == keepEmpty.end())
            Put(*cell, Stone, 10, 10);
}

}  // namespace items_test
