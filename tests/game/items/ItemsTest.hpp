#pragma once

#include <memory>
#include <vector>

#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/TestApp.hpp"

namespace items_test {

using Torvane::ItemType;
using Torvane::Database::DatabaseItem;
using Torvane::UI::Database::BaseItem;
using Torvane::UI::Slots::SlotModel;
using Torvane::UI::Slots::SlotModel_t;

// A scene with a save manager, an item database of a few definitions and a local player with
// its inventory (14 inventory-only cells, 10 hotbar cells, 10 extra cells).
class ItemsTest : public testing_support::AppTest {
protected:
    ItemsTest();

    // Definitions for the database made by MakeDatabase; Planks stack to 20 unless redefined.
    std::shared_ptr<const BaseItem> Define(ItemType itemType, int32_t maxStack);
    DatabaseItem& MakeDatabase();
    DatabaseItem& database() { return *database_; }
    PlayerInventory& inventory() { return *player_->Inventory; }
    SaveLoadManager& save() { return *save_; }

    SlotModel& Inv(int32_t i) { return *inventory().onlyInventoryCells.at(static_cast<size_t>(i)); }
    SlotModel& Hot(int32_t i) { return *inventory().hotBar.at(static_cast<size_t>(i)); }
    static void Put(SlotModel& cell, ItemType itemType, int32_t quantity, int32_t maxStack, int32_t cond = 0);
    // Puts the app in a PvP room, the test player staying the local one.
    void EnterPvPRoom();
    // Every main cell but those listed holds a full stack of stone.
    void FillAllBut(std::vector<SlotModel*> keepEmpty);

    std::vector<std::shared_ptr<const BaseItem>> definitions_;
    DatabaseItem* database_ = nullptr;
    Player* player_ = nullptr;
    SaveLoadManager* save_ = nullptr;
};

}  // namespace items_test
