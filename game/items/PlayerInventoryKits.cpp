/*
 * Moves items into and out of the player's cells, each a model of its own whose values sit at
 * index 0. Costs are taken by searching a list of cells, and the order of that list decides which
 * cell pays first. Gifts and salvage go through AddItem, and what does not fit is dropped on the
 * ground, while starting kits write to fixed positions through AddItemAtSlot. Building costs,
 * RemoveItems and gifts also refresh the save record; the other changes here do not call for it
 * themselves.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemToasts.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/PlayerInventoryCells.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

// Spending, removing, handing out, route pages, kits and loading of the player's cells.
namespace Torvane::UI {

using Torvane::Database::DatabaseItem;
using namespace inventory_cells;
using enum ItemType;

namespace {

// Crafting and RemoveItems pass over a cell with this quantity or more: a cell of 998 is spent,
// one of 999 is left alone. Building spends both.
constexpr int32_t kNeverSpentByCrafting = 999;

bool InfinityResources() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsInfinityResources();
}

// Wear is on unless the loaded settings turn it off; with no SaveLoadManager, tools wear.
bool ItemWearOn() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    return !save || save->GameConfig.DamageItemType != ::DamageItemType::None;
}

void RedrawHotbar() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}

// Takes the list by value, so the caller's order is kept, while the entries still refer to the
// same models.
PlayerInventory::Cells Reversed(PlayerInventory::Cells cells) {
    std::reverse(cells.begin(), cells.end());
    return cells;
}

// The island of a route page cell; nullopt, with a warning, for unreadable data.
std::optional<IslandRouteListData> RouteOf(const SlotModel& cell) {
    IslandRouteListData route;
    std::string error;
    if (engine::DeserializeRecord(cell.data.at(0).value_or(std::string()), route, &error)) return route;
    engine::LogWarning("Route page with unreadable data: " + error, &cell);
    return std::nullopt;
}

// A chest record's entries holding the id become empty; the entries stay. A null list holds nothing.
template <typename List>
void ClearFromChests(List& chests, int32_t propId) {
    if (auto* records = SavingData::ListOf(chests))
        for (SBIBaseChest& chest : *records) chest.ClearItem(propId);
}

// A slot record as it is dropped on the ground: no data, the definition's maxStack.
SlotModel_t DropRecord(ItemType itemType, int32_t count, int32_t cond) {
    const DatabaseItem* database = DatabaseItem::Instance();
    const int32_t stack = database ? database->GetMaxStack(itemType) : 1;
    return SlotModel_t{static_cast<int32_t>(itemType), cond, stack, count, std::string()};
}

// The scene's drop service; without one the items have nowhere to go, which is logged.
EntitiesManager* DropService(ItemType itemType, int32_t count) {
    EntitiesManager* entities = EntitiesManager::Instance();
    if (!entities)
        engine::LogError("There is no EntitiesManager to drop " + std::to_string(count) + " " +
                         engine::EnumName(itemType) + " on the ground: they are lost");
    return entities;
}

}  // namespace

// Passes isBuilding as true, so even cells at kNeverSpentByCrafting pay. Stock is not checked
// first: a missing input leaves the others paid, so the caller has to know that the price can be
// met.
void PlayerInventory::SpendResources(BuildItemId buildingID) {
    if (InfinityResources()) return;
    const DatabaseItem* database = DatabaseItem::Instance();
    if (!database) return;
    for (const InputItem& input : database->GetBuildInputs(buildingID))
        RemoveFromInventory(static_cast<int32_t>(input.itemType()), input.count, AllInventoryCells(), true);
    RefreshSaveRecord();
}

// Pays for all pieces at once: 3 pieces of a recipe that takes 2 of an item remove 6. The list is
// reversed, so the last cells pay first. Stock is not checked here either.
void PlayerInventory::SpendResources(ItemType craftingItemType, const std::vector<InputItem>& craftInputs,
                                     int32_t countCraft) {
    if (InfinityResources()) return;
    const Cells cells = Reversed(AllInventoryCells());
    for (const InputItem& input : craftInputs) {
        const ItemType item = input.itemType();
        const int32_t count = countCraft * input.count;
        // In these two recipes the input is used, not consumed: count becomes a number of uses, so
        // opening 2 coconuts at 1 axe each means two uses of an axe.
        const bool wornInstead = (craftingItemType == Dough && item == CupFull) ||
                                 (craftingItemType == Coconut_Open && item == Axe);
        if (wornInstead && DatabaseItem::IsTool(item))
            DamageToolFromInventory(static_cast<int32_t>(item), count, cells);
        else
            RemoveFromInventory(static_cast<int32_t>(item), count, cells, false);
    }
}

// Takes from matching cells in list order until the count is met. Removing 5 from cells of 3 and 4
// resets the first, leaves 2 to find, and lowers the second to 2. If the cells run out it returns
// silently, and what was taken stays taken.
void PlayerInventory::RemoveFromInventory(int32_t itemId, int32_t count,
                                          std::span<const engine::Ref<SlotModel>> cells, bool isBuilding) {
    int32_t remaining = count;
    while (remaining >= 1) {
        const auto found = std::find_if(cells.begin(), cells.end(), [&](const engine::Ref<SlotModel>& cell) {
            return cell && Id(*cell) == itemId && (isBuilding || Count(*cell) < kNeverSpentByCrafting);
        });
        if (found == cells.end()) return;
        SlotModel& cell = **found;
        if (Count(cell) > remaining) {
            cell.quantity[0] -= remaining;
            return;
        }
        remaining -= Count(cell);
        // The loop depends on the reset clearing the id: the search starts from the front each
        // round and would otherwise find this cell again.
        cell.ResetSlotAt(0);
    }
}

// Goes through the cells in their own order, ignores kNeverSpentByCrafting, and reports a
// shortage. Removing 7 with only 5 present empties those cells and logs 2 as not found.
void PlayerInventory::RemoveFromInventory(ItemType itemType, int32_t count) {
    int32_t wanted = count;
    for (const auto& cell : AllInventoryCells()) {
        if (wanted < 1) break;
        if (!cell->IsItemType(itemType)) continue;
        const int32_t given = std::min(Count(*cell), wanted);
        wanted -= given;
        if (given == Count(*cell))
            cell->ResetSlotAt(0);
        else
            cell->quantity[0] -= given;
    }
    RedrawHotbar();
    if (wanted > 0)
        engine::LogError(
            "Not found " + std::to_string(wanted) + " items " + engine::EnumName(itemType) + " for remove",
            this);
}

// Searches again for each use, because a use can change what the cell holds: with two full cups
// and two uses, the first becomes Cup and no longer matches, so the second use finds the other.
void PlayerInventory::DamageToolFromInventory(int32_t itemId, int32_t count,
                                              std::span<const engine::Ref<SlotModel>> cells) {
    const DatabaseItem* database = DatabaseItem::Instance();
    for (int32_t use = 0; use < count; ++use) {
        const auto found = std::find_if(cells.begin(), cells.end(), [&](const engine::Ref<SlotModel>& cell) {
            return cell && Id(*cell) == itemId;
        });
        if (found == cells.end()) return;
        SlotModel& cell = **found;
        if (database && ItemWearOn()) database->DamageItem(cell);
        // Does not depend on the wear setting, so a full cup is emptied even when items take no
        // damage.
        if (cell.IsItemType(CupFull)) cell.propID[0] = static_cast<int32_t>(Cup);
    }
}

// The spans are read as pairs, and entries past the end of the shorter one are ignored. The last
// cells pay first, as in crafting.
void PlayerInventory::RemoveItems(std::span<const int32_t> propID, std::span<const int32_t> quantity) {
    const Cells cells = Reversed(AllInventoryCells());
    const size_t pairs = std::min(propID.size(), quantity.size());
    for (size_t i = 0; i < pairs; ++i) RemoveFromInventory(propID[i], quantity[i], cells, false);
    RefreshSaveRecord();
}

// AddItem returns the part that found no room. Of 10 given with 4 left over, the toast reports 6
// and the other 4 go to the ground. If nothing fitted, the redraw, that toast and the save are
// skipped.
void PlayerInventory::GiveItemPlayer(ItemType itemType, int32_t count) {
    const int32_t left = AddItem(itemType, count, true);
    if (left < count) {
        RedrawHotbar();
        ShowAddedItemToast(itemType, count - left);
        RefreshSaveRecord();
    }
    if (left < 1) return;
    if (EntitiesManager* entities = DropService(itemType, left))
        entities->DropItemGround(DropRecord(itemType, left, 0));
    ShowInventoryFullToast();
}

// Gives nothing back under infinite resources, matching SpendResources, which charges nothing
// then; otherwise building and destroying would create items.
void PlayerInventory::OnRestoreResourcesAfterDestroy(BuildItemId buildItemId, int32_t countDestroy,
                                                     const engine::Vector3& destroyPosition) {
    const DatabaseItem* database = DatabaseItem::Instance();
    if (InfinityResources() || !database) return;
    std::vector<std::pair<ItemType, int32_t>> leftOver;
    for (const InputItem& salvage : database->GetRemovableResources(buildItemId)) {
        const int32_t count = countDestroy * salvage.count;
        if (count < 1) continue;
        const ItemType item = salvage.itemType();
        const int32_t left = AddItem(item, count, false);
        if (left < count) ShowAddedItemToast(item, count - left);
        if (left < 1) continue;
        // Leftovers are merged by item type so that each type is dropped once: two entries of one
        // item leaving 2 and 3 become a single drop of 5.
        const auto entry =
            std::find_if(leftOver.begin(), leftOver.end(), [&](const auto& e) { return e.first == item; });
        if (entry == leftOver.end())
            leftOver.emplace_back(item, left);
        else
            entry->second += left;
    }
    if (leftOver.empty()) return;
    for (const auto& [item, left] : leftOver)
        if (EntitiesManager* entities = DropService(item, left))
            entities->DropItemGround(DropRecord(item, left, DatabaseItem::IsTool(item) ? 100 : 0),
                                     destroyPosition, engine::kIdentityRotation);
    ShowInventoryFullToast();
}

void PlayerInventory::ForEachRouteListDo(
    const std::function<void(int32_t, const IslandRouteListData&)>& action) {
    const Cells cells = AllInventoryCells();  // the action may change the cells
    // The action receives the position in AllInventoryCells. Contents are read as the loop reaches
    // each cell, so a page the action has removed further on is not visited.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!DatabaseItem::IsRouteListPage(cells[i]->GetItemType())) continue;
        if (const auto route = RouteOf(*cells[i])) action(static_cast<int32_t>(i), *route);
    }
}

void PlayerInventory::RemoveRouteList(const IslandRouteListData& route) {
    for (const auto& cell : AllInventoryCells()) {
        if (!DatabaseItem::IsRouteListPage(cell->GetItemType())) continue;
        // Unreadable data yields nullopt, which equals no route, so such a page stays. Only the
        // first match goes; a duplicate is kept.
        if (RouteOf(*cell) == route) {
            cell->ResetSlotAt(0);
            return;
        }
    }
}

// Matches by item id without reading the route, so unreadable pages go too, and clears every copy
// in the cells and in the three chest lists.
void PlayerInventory::RemoveChristmasRouteList() {
    constexpr auto page = static_cast<int32_t>(IslandScannerRoutePageChristmas);
    for (const auto& cell : AllInventoryCells())
        if (Id(*cell) == page) cell->ResetSlotAt(0);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        ClearFromChests(save->SavingData.chests, page);
        ClearFromChests(save->SavingData.bigChests, page);
        ClearFromChests(save->SavingData.refrigerators, page);
    }
}

// Looks at the item type only, so it can be true while ForEachRouteListDo finds no readable page.
bool PlayerInventory::HasAnyRouteList() {
    const Cells& cells = AllInventoryCells();
    return std::any_of(cells.begin(), cells.end(),
                       [](const auto& cell) { return DatabaseItem::IsRouteListPage(cell->GetItemType()); });
}

void PlayerInventory::RemoveKeys() {
    for (const auto& cell : AllInventoryCells())
        if (cell->IsItemType(KeyDoor1) || cell->IsItemType(KeyDoor2)) cell->ResetSlotAt(0);
}

// A tool gets a stack limit of 1 and condition 100; other items get the database limit, or 1
// without a database, and condition 0.
void PlayerInventory::AddItemAtSlot(int32_t indexSlot, ItemType itemType, int32_t quantity, bool atHotbar) {
    const DatabaseItem* database = DatabaseItem::Instance();
    const bool tool = DatabaseItem::IsTool(itemType);
    const int32_t stack = tool ? 1 : (database ? database->GetMaxStack(itemType) : 1);
    AddItemAtSlot(indexSlot, static_cast<int32_t>(itemType), quantity, tool ? 100 : 0, stack, atHotbar);
}

void PlayerInventory::AddItemAtSlot(int32_t indexSlot, int32_t propId, int32_t quantity, int32_t condition,
                                    int32_t maxStack, bool atHotbar) {
    const Cells group = atHotbar ? hotBar : OnlyInventoryCells();
    // Has to come before the clamp: with no cells the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (group.empty()) {
        engine::LogError("AddItemAtSlot: the player has no cells there", this);
        return;
    }
    // An index out of range lands on the nearest end: in a group of 8, -1 goes to cell 0 and 12 to
    // cell 7.
    SlotModel& cell =
        *group[static_cast<size_t>(std::clamp(indexSlot, 0, static_cast<int32_t>(group.size()) - 1))];
    cell.propID[0] = propId;
    cell.propCond[0] = condition;
    cell.maxStack[0] = maxStack;
    cell.quantity[0] += quantity;
    ItemAdded().Raise();
}

void PlayerInventory::AddGameItems(const GameConfig& gameConfig) {
    const bool floating = gameConfig.FloatingResources != ::FloatingResources::None;
    // The position advances only for a tool that is given, so when floating resources are off and
    // the hook is left out, Hammer takes cell 0 and Axe cell 1.
    const auto tools = [&](std::initializer_list<ItemType> kit) {
        int32_t cell = 0;
        for (const ItemType tool : kit)
            if (tool != HookWithRope || floating) AddItemAtSlot(cell++, tool, 1, true);
    };
    // The food and the bottle go to the two last hotbar cells, for example 6 and 7 of 8.
    const int32_t lastHotbar = static_cast<int32_t>(hotBar.size()) - 1;
    switch (gameConfig.StartingResources) {
        case ::StartingResources::None:
            return;
        case ::StartingResources::Normal:
            if (gameConfig.IsCreativeMode) {
                tools({HookWithRope, Hammer, Axe});
                return;
            }
            AddItemAtSlot(0, HookWithRope, 1, true);
            AddItemAtSlot(lastHotbar - 1, CannedFood, 1, true);
            AddItemAtSlot(lastHotbar, WaterBottle, 1, true);
            return;
        case ::StartingResources::FastStart:
            tools({HookWithRope, Hammer, Axe, FishingRod});
            AddItemAtSlot(0, Planks, 10, false);
            AddItemAtSlot(1, Seaweed, 10, false);
            AddItemAtSlot(2, Scrap, 10, false);
            return;
        case ::StartingResources::Infinity:
            tools({HookWithRope, Hammer, Axe});
            return;
    }
}

void PlayerInventory::AddPvpRoomItems() {
    const PvPGameMode* mode = PvPGameMode::Instance();
    if (mode && mode->PvPMode == PvPModeType::FreeMode) {
        AddItemAtSlot(0, Hammer, 1, true);
        AddItemAtSlot(1, Axe, 1, true);
        AddItemAtSlot(2, Knukle, 1, true);
        return;
    }
    AddItemAtSlot(0, Knukle, 1, true);
}

void PlayerInventory::ResetPlayerInventory() {
    for (const auto& cell : AllInventoryCells()) cell->ResetSlotAt(0);
    if (activeSlot) activeSlot->Reset();
}

// The reset has to come first, because AddContinueItems gives the hook only to a player who has
// none.
void PlayerInventory::ResetPlayerInventoryForContinue() {
    ResetPlayerInventory();
    AddContinueItems();
}

void PlayerInventory::AddContinueItems() {
    if (!HasItemForPlayer(HookWithRope)) AddItemAtSlot(0, HookWithRope, 1, true);
}

// The loop indexes slots by cell, so the list is first brought to the number of cells; this
// changes the caller's vector.
void PlayerInventory::LoadCells(const Cells& cells, std::vector<BSIPlayerSlots>& slots) {
    BSIPlayerSlotsExtensions::Resize(slots, static_cast<int32_t>(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        const BSIPlayerSlots& record = slots[i];
        cells[i]->SetSlotModelAt(0, record.propId, record.propCond, record.propStack, record.propQuant,
                                 record.data);
    }
}

void PlayerInventory::LoadMainInventory(std::vector<BSIPlayerSlots>& slots) {
    LoadCells(inventoryCells, slots);
}

void PlayerInventory::LoadAdditionalInventory(std::vector<BSIPlayerSlots>& slots) {
    LoadCells(additionalInventory, slots);
}

void PlayerInventory::RefreshSaveRecord() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    Player* local = Player::Instance();
    if (save && local) save->UpdatePlayerSaveData(local->GetSaveData());
}

}  // namespace Torvane::UI
