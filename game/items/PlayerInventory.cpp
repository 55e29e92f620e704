/*
 * Fills, counts and unlocks a player's item cells. Awake builds the cell groups, and most queries
 * walk AllInventoryCells, a cached list that depends on the number of bought cells. Adding goes
 * through one AddItem overload, which branches into PvP rules, stackable items or tools and
 * returns the units left over. Free-space checks work on copied records, so they leave the real
 * cells alone.
 */
#include "game/items/PlayerInventory.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventoryCells.hpp"
#include "game/items/ToolUi.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/MoneyManagerNetView.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace Torvane::UI {

using Torvane::Database::DatabaseItem;
using namespace inventory_cells;

namespace {

// One set of events serves every inventory, so a listener is not told which player's cells
// changed.
struct InventoryEvents {
    engine::Event<> inventorySlotUnlocked;
    engine::Event<> itemAdded;
};

InventoryEvents& Events() {
    return engine::AppStatic<InventoryEvents>::Get();
}

int32_t DatabaseMaxStack(int32_t propId) {
    const DatabaseItem* database = DatabaseItem::Instance();
    return database ? database->GetMaxStack(propId) : 1;
}

BottomPanelWindow* HotbarPanel() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->BottomPanelWindow ? ui->BottomPanelWindow.get() : nullptr;
}

// Tops up the cells already holding the item, in order; a cell over its maxStack takes nothing.
void TopUp(const PlayerInventory::Cells& cells, int32_t propId, int32_t& remaining, int32_t cond,
           int32_t maxStack, const std::string& data) {
    for (const auto& cell : cells) {
        if (remaining < 1) return;
        SlotModel& slot = *cell;
        if (Id(slot) != propId || Stack(slot) <= Count(slot)) continue;
        // A cell with 15 of 20 and 8 units remaining takes 5 and leaves 3 for the next cell.
        const int32_t taken = std::min(remaining, Stack(slot) - Count(slot));
        slot.SetSlotModelAt(0, propId, cond, maxStack, Count(slot) + taken, data);
        remaining -= taken;
    }
}

}  // namespace

engine::Event<>& PlayerInventory::InventorySlotUnlocked() {
    return Events().inventorySlotUnlocked;
}

engine::Event<>& PlayerInventory::ItemAdded() {
    return Events().itemAdded;
}

void PlayerInventory::Awake() {
    if (inventoryCells.empty()) {
        onlyInventoryCells = MakeCells(*this, "InventoryCell", INVENTORY_ONLY_CELLS);
        hotBar = MakeCells(*this, "HotbarCell", HOTBAR_CELLS);
        inventoryCells = onlyInventoryCells;
        // The groups hold references to the same cells, so a change made through hotBar also shows
        // in inventoryCells.
        inventoryCells.insert(inventoryCells.end(), hotBar.begin(), hotBar.end());
    }
    if (additionalInventory.empty())
        additionalInventory = MakeCells(*this, "AdditionalCell", MAX_ADDITIONAL_INVENTORY);
    if (!activeSlot)
        if (Player* owner = PlayerOwner()) activeSlot = owner->GetComponentInChildren<ActiveItem>(true);
    // The first hotbar cell becomes the hand only if no cell was set before.
    if (activeSlot && !activeSlot->slotModel && !hotBar.empty())
        activeSlot->SetActiveSlot(*hotBar.front(), 0);
}

PlayerInventory::Cells PlayerInventory::OnlyInventoryCells() {
    const int32_t bought = GetBoughtAdditionalSlots();
    Cells cells = onlyInventoryCells;
    // Only the bought part of the extra cells is appended, capped at the cells that exist: 3
    // bought cells after the 14 standard ones give 17.
    cells.insert(cells.end(), additionalInventory.begin(),
                 additionalInventory.begin() +
                     std::min<size_t>(static_cast<size_t>(bought), additionalInventory.size()));
    return cells;
}

const PlayerInventory::Cells& PlayerInventory::AllInventoryCells() {
    GetBoughtAdditionalSlots();  // a changed remote count drops the cache
    if (!isCachedInventory) {
        // The order matters to callers that add or search, since they take the first match:
        // inventory-only cells, bought cells, then the hotbar.
        _allInventoryCells = OnlyInventoryCells();
        _allInventoryCells.insert(_allInventoryCells.end(), hotBar.begin(), hotBar.end());
        isCachedInventory = true;
    }
    return _allInventoryCells;
}

std::vector<SlotModel_t> PlayerInventory::AllPlayerInventoryModel() {
    std::vector<SlotModel_t> records;
    for (const auto& cell : AllInventoryCells()) records.push_back(Record(*cell));
    return records;
}

int32_t PlayerInventory::AddItem(ItemType itemType, int32_t quantity, bool hotBarInclude,
                                 const std::string& data) {
    const bool tool = DatabaseItem::IsTool(itemType);
    // A new tool starts at condition 100; other items carry 0.
    return AddItem(static_cast<int32_t>(itemType), quantity, tool ? 100 : 0, hotBarInclude, tool, data);
}

int32_t PlayerInventory::AddItem(ItemType itemType, int32_t quantity, int32_t cond, bool hotBarInclude) {
    return AddItem(static_cast<int32_t>(itemType), quantity, cond, hotBarInclude,
                   DatabaseItem::IsTool(itemType), {});
}

int32_t PlayerInventory::AddItem(int32_t propId, int32_t quantity, int32_t cond, bool hotBarInclude,
                                 bool isTool, const std::string& data) {
    // PvP rooms return here, so they neither count the signal pistol statistic nor raise
    // ItemAdded.
    if (LobbyController::IsPvPRoom()) return AddItemPvP(propId, quantity, isTool, data);
    if (propId == static_cast<int32_t>(ItemType::SignalPistol))
        StatsManager::AddStat(StatisticsId::SignalPistolEarned, 1);
    int32_t remaining = quantity;
    if (isTool)
        AddTools(propId, remaining, cond, hotBarInclude, data);
    else
        AddStackable(propId, remaining, cond, hotBarInclude, data);
    // Raised after every non-PvP add, even if nothing fitted; listeners cannot take it as proof of
    // a new item.
    ItemAdded().Raise();
    return remaining;
}

void PlayerInventory::AddStackable(int32_t propId, int32_t& remaining, int32_t cond, bool hotBarInclude,
                                   const std::string& data) {
    const int32_t maxStack = DatabaseMaxStack(propId);
    // Started stacks are filled before any empty cell is used, which keeps one item from spreading
    // over many cells.
    TopUp(AllInventoryCells(), propId, remaining, cond, maxStack, data);
    if (hotBarInclude) {
        TopUp(hotBar, propId, remaining, cond, maxStack, data);
        // hotBarInclude only gives empty hotbar cells priority. Without it they can still be
        // filled by the last loop, because AllInventoryCells ends with the hotbar.
        for (const auto& cell : hotBar) {
            if (remaining < 1) return;
            if (!cell->IsEmpty()) continue;
            const int32_t taken = std::min(remaining, maxStack);
            cell->SetSlotModelAt(0, propId, 0, maxStack, taken, data);
            remaining -= taken;
        }
    }
    for (const auto& cell : AllInventoryCells()) {
        if (remaining < 1) return;
        SlotModel& slot = *cell;
        int32_t room = 0;
        if (slot.IsEmpty())
            room = maxStack;
        else if (Id(slot) == propId)
            room = Stack(slot) - Count(slot);
        if (room < 1) continue;
        const int32_t count = Count(slot) + std::min(remaining, room);
        remaining -= count - Count(slot);
        // The stored limit is never below the count: a cell that reaches 30 while the database
        // says 20 is saved as 30 of 30.
        slot.SetSlotModelAt(0, propId, 0, std::max(maxStack, count), count, data);
    }
}

void PlayerInventory::AddTools(int32_t propId, int32_t& remaining, int32_t cond, bool hotBarInclude,
                               const std::string& data) {
    if (remaining < 1) return;
    // An empty hand gets the first tool, so it is ready for use at once; further units go to empty
    // cells.
    if (hotBarInclude && activeSlot && activeSlot->slotModel && activeSlot->slotModel->IsEmpty()) {
        PutToolInHand(*activeSlot->slotModel, propId, cond, data);
        if (--remaining < 1) return;
    }
    // Tools do not stack here: each unit needs its own empty cell, written as 1 of 1, and units
    // without one stay in remaining.
    const auto giveOne = [&](const Cells& cells) {
        for (const auto& cell : cells) {
            if (remaining < 1) return;
            if (!cell->IsEmpty()) continue;
            cell->SetSlotModelAt(0, propId, cond, 1, 1, data);
            --remaining;
        }
    };
    if (hotBarInclude) giveOne(hotBar);
    giveOne(AllInventoryCells());
}

void PlayerInventory::PutToolInHand(SlotModel& hand, int32_t propId, int32_t cond, const std::string& data) {
    // The cell is written first, so that ApplySlot works with the new tool. The old tool's UI is
    // hidden before the new button can appear, and the button is shown only while the local player
    // is in the Stay or Fly state.
    hand.SetSlotModelAt(0, propId, cond, DatabaseMaxStack(propId), 1, data);
    activeSlot->ApplySlot();
    if (auto* input = InputSystem::InputController::Instance()) input->ResetControll();
    HideToolUi();
    const Player* local = Player::Instance();
    if (local && (local->CurrentState() == PlayerState::Stay || local->CurrentState() == PlayerState::Fly))
        ShowToolButton(static_cast<ItemType>(propId), data);
}

int32_t PlayerInventory::AddItemPvP(int32_t propId, int32_t quantity, bool isTool, const std::string& data) {
    // The limit is raised to the quantity, so one empty cell can take the whole amount: 50 units
    // with a database limit of 20 are stored as 50 of 50.
    const int32_t maxStack = std::max(DatabaseMaxStack(propId), quantity);
    const auto item = static_cast<ItemType>(propId);
    const auto selectOnHotbar = [&] {
        if (BottomPanelWindow* panel = HotbarPanel()) panel->OnAddItemPvPWeapon(item);
    };
    if (isTool) {
        // A tool already on the hotbar is restored to condition 100 instead of being added twice.
        // If it is already above 99, the full quantity is returned as not taken.
        if (SlotModel* held = FirstHolding(hotBar, propId)) {
            if (Cond(*held) > 99) return quantity;
            held->propCond[0] = 100;
            return 0;
        }
        SlotModel* empty = FirstEmpty(hotBar);
        if (!empty) return quantity;
        empty->SetSlotModelAt(0, propId, 100, maxStack, quantity, data);
        selectOnHotbar();
        return 0;
    }
    // Throwing axes and bandages use the hotbar alone, and other stackable items use the
    // inventory-only and bought cells alone. There is no fallback to the other group when the
    // chosen one is full.
    const bool toHotbar = item == ItemType::ThrowingAxe || item == ItemType::Bandage;
    const Cells targets = toHotbar ? hotBar : OnlyInventoryCells();
    if (SlotModel* stack = FirstHolding(targets, propId)) {
        // With 15 of 20 held and 8 offered, 5 are added and 0 is returned. A full stack refuses
        // everything instead, and no second stack is started.
        const int32_t taken = std::min(quantity, Stack(*stack) - Count(*stack));
        if (taken < 1) return quantity;
        stack->quantity[0] += taken;  // what did not fit is lost
        return 0;
    }
    SlotModel* empty = FirstEmpty(targets);
    if (!empty) return quantity;
    empty->SetSlotModelAt(0, propId, 0, maxStack, quantity, data);
    if (item == ItemType::ThrowingAxe) selectOnHotbar();
    return 0;
}

int32_t PlayerInventory::GetCountLeft(ItemType itemType, int32_t forCount,
                                      std::span<SlotModel_t> copyPlayerInventory) {
    if (forCount < 1) return 0;
    const int32_t stack = DatabaseMaxStack(static_cast<int32_t>(itemType));
    for (SlotModel_t& record : copyPlayerInventory) {
        if (record.propID == 0) {
            // The empty record is marked as a full stack, even if fewer units are needed. Asking
            // for 5 with a stack of 20 leaves 20 of 20 in the copy, so later checks on that copy
            // find no room in this record.
            record = SlotModel_t{static_cast<int32_t>(itemType), 0, stack, stack, std::nullopt};
            forCount -= stack;
        } else if (record.itemType() == itemType && record.quantity < record.maxStack) {
            // The lower bound of 0 covers a record that holds more than the database limit: 25 of
            // 30 with a limit of 20 offers no room and must not raise forCount.
            forCount -= std::max(0, stack - record.quantity);
            record.quantity = std::max(record.quantity, stack);
        }
        if (forCount < 1) return 0;
    }
    return forCount;
}

int32_t PlayerInventory::GetCountLeft(ItemType itemType, int32_t forCount) {
    std::vector<SlotModel_t> copy = AllPlayerInventoryModel();
    return GetCountLeft(itemType, forCount, copy);
}

bool PlayerInventory::HasFreeSpace(ItemType itemType, int32_t forCount) {
    return GetCountLeft(itemType, forCount) < 1;
}

bool PlayerInventory::HasFreeSpace(ItemType itemType, int32_t forCount,
                                   std::span<SlotModel_t> copyPlayerInventory) {
    return GetCountLeft(itemType, forCount, copyPlayerInventory) < 1;
}

bool PlayerInventory::HasFreeSpace(std::span<const ItemsPack::ShopPackItem> packItems) {
    // All entries share one copy, so space claimed by an earlier entry is gone for the next. The
    // check stops at the first entry that does not fit.
    std::vector<SlotModel_t> copy = AllPlayerInventoryModel();
    return std::all_of(packItems.begin(), packItems.end(), [&](const ItemsPack::ShopPackItem& entry) {
        return HasFreeSpace(entry.ItemType, entry.count, copy);
    });
}

int32_t PlayerInventory::GetCountAtInventory(ItemType itemType) {
    int32_t count = 0;
    for (const auto& cell : AllInventoryCells())
        if (cell->IsItemType(itemType)) count += Count(*cell);
    return count;
}

bool PlayerInventory::HasInventoryItem(ItemType itemType) {
    return GetSlotByItem(itemType) != nullptr;
}

bool PlayerInventory::HasInventoryItemAny(std::span<const ItemType> itemTypes) {
    return std::any_of(itemTypes.begin(), itemTypes.end(),
                       [&](ItemType itemType) { return HasInventoryItem(itemType); });
}

bool PlayerInventory::HasItemOnHotbar(ItemType itemType) const {
    return FirstHolding(hotBar, static_cast<int32_t>(itemType)) != nullptr;
}

// Looks at the active cell alone; the same item elsewhere on the hotbar does not count.
bool PlayerInventory::HasItemInHand(ItemType itemType) const {
    return activeSlot && activeSlot->slotModel && activeSlot->slotModel->IsItemType(itemType);
}

SlotModel* PlayerInventory::GetSlotByItem(ItemType itemType) {
    return FirstHolding(AllInventoryCells(), static_cast<int32_t>(itemType));
}

bool PlayerInventory::HasResources(const std::vector<InputItem>& inputs) {
    const GameManager* game = GameManager::Instance();
    // Infinite resources or an empty ingredient list pass without counting any cell.
    if ((game && game->IsInfinityResources()) || inputs.empty()) return true;
    return std::all_of(inputs.begin(), inputs.end(), [&](const InputItem& input) {
        return input.count <= GetCountAtInventory(input.itemType());
    });
}

bool PlayerInventory::StoreInPlayerChests(ItemType itemType) {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return false;
    const SavingData& world = save->SavingData;
    // A list that is still null holds nothing.
    const auto holds = [&](const auto& list) {
        const auto* records = SavingData::ListOf(list);
        return records && std::any_of(records->begin(), records->end(), [&](const SBIBaseChest& chest) {
                   return chest.HasInChest(static_cast<int32_t>(itemType));
               });
    };
    return holds(world.chests) || holds(world.bigChests) || holds(world.commodes) || holds(world.nightstands);
}

bool PlayerInventory::HasItemForPlayer(ItemType itemType) {
    // The saved chests are asked first, and the inventory is searched only if they do not hold the
    // item.
    return StoreInPlayerChests(itemType) || HasInventoryItem(itemType);
}

Player* PlayerInventory::PlayerOwner() {
    // The owner is looked up on first use and then kept, so later calls skip the search through
    // the parents.
    if (!playerOwner) playerOwner = GetComponentInParent<Player>(true);
    return playerOwner.get();
}

int32_t PlayerInventory::GetBoughtAdditionalSlots() {
    Player* owner = PlayerOwner();
    // The local player, or an inventory without an owner, reads the count from MoneyManager.
    // Another player's count comes from that player's net view, and 0 is used when either source
    // is absent.
    if (!owner || owner == Player::Instance()) {
        MoneyManager* money = MoneyManager::Instance();
        return money ? money->model().BoughtAdditionalSlots : 0;
    }
    const MoneyManagerNetView* remote = MoneyManagerNetView::Of(*owner);
    const int32_t bought = remote ? remote->BoughtAdditionalSlots : 0;
    // A remote count can change without any call on this inventory, so it is compared at each
    // read. A change from 2 to 3 drops the cached list, and AllInventoryCells rebuilds it with the
    // third cell.
    if (bought != lastRemoteBoughtAdditionalSlots) {
        DropCache();
        lastRemoteBoughtAdditionalSlots = bought;
    }
    return bought;
}

void PlayerInventory::SetBoughtAdditionalSlots(int32_t count) {
    if (MoneyManager* money = MoneyManager::Instance()) money->model().BoughtAdditionalSlots = count;
}

void PlayerInventory::UnlockInventorySlot() {
    // The cached list is dropped and the new count stored before the event, so a listener that
    // asks for the cells gets the unlocked one too.
    DropCache();
    // The count stops at the maximum: 9 becomes 10, and 10 stays 10, though the event is raised in
    // both cases.
    SetBoughtAdditionalSlots(std::min(GetBoughtAdditionalSlots() + 1, MAX_ADDITIONAL_INVENTORY));
    InventorySlotUnlocked().Raise();
}

void PlayerInventory::UnlockAllInventorySlot() {
    DropCache();
    SetBoughtAdditionalSlots(MAX_ADDITIONAL_INVENTORY);
    InventorySlotUnlocked().Raise();
}

void PlayerInventory::ResetAdditionalSlots() {
    SetBoughtAdditionalSlots(0);
}

}  // namespace Torvane::UI
