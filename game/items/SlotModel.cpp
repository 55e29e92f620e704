/*
 * Fills, empties and hands out item cells held in five parallel arrays. Whole-cell writes after
 * sizing go through WriteCell, which does not check its index, so its callers check, clamp or size
 * the arrays first. Both pickup methods filter signal pistols, then walk the cells in order and
 * stop at the first one not taken whole. They write the remainder back into quantity, so a later
 * call carries on from there.
 */
#include "game/items/SlotModel.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemToasts.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/ToolDataSaves.hpp"

namespace Torvane::UI::Slots {

using Torvane::Database::DatabaseItem;

namespace {

// A battery holds 2, 3 or 4 charges.
int32_t RandomBatteryCapacity() {
    // The upper bound is exclusive, so 5 is not drawn.
    return engine::SharedRandom().Range(2, 5);
}

PlayerInventory* LocalInventory() {
    Player* player = Player::Instance();
    return player ? player->Inventory.get() : nullptr;
}

}  // namespace

std::string FreshItemData(ItemType itemType) {
    switch (itemType) {
        case ItemType::SignalPistol:
            return engine::SerializeRecord(SignalPistolDataSave{});
        case ItemType::Extinguisher:
            return engine::SerializeRecord(ExtinguisherData{});
        case ItemType::Flashlight:
            return engine::SerializeRecord(FlashlightDataSave{});
        case ItemType::IslandScannerSupplyPower: {
            const int32_t capacity = RandomBatteryCapacity();
            // One draw fills both values, so a draw of 3 gives {3, 3}; two separate draws could
            // disagree.
            return engine::SerializeRecord(SupplyPowerSaveData{capacity, capacity});
        }
        case ItemType::IslandScannerSupplyPowerDischarged:
            return engine::SerializeRecord(SupplyPowerSaveData{0, RandomBatteryCapacity()});
        default:
            return {};
    }
}

void SlotModel::Init(int32_t countItems) {
    // A negative count gives a model without cells.
    const size_t count = static_cast<size_t>(std::max(countItems, 0));
    propID.assign(count, 0);
    propCond.assign(count, 0);
    maxStack.assign(count, 0);
    quantity.assign(count, 0);
    data.assign(count, std::nullopt);
}

void SlotModel::Init(const std::vector<SlotModel_t>& records) {
    // The arrays must have their size before the loop, because WriteCell indexes straight into
    // them. A null data text in a record stays null.
    Init(static_cast<int32_t>(records.size()));
    for (int32_t i = 0; i < length(); ++i) {
        const SlotModel_t& record = records[static_cast<size_t>(i)];
        WriteCell(i, record.propID, record.propCond, record.maxStack, record.quantity, record.data);
    }
}

void SlotModel::WriteCell(int32_t index, int32_t id, int32_t cond, int32_t stack, int32_t count,
                          std::optional<std::string> text) {
    const auto i = static_cast<size_t>(index);
    propID[i] = id;
    propCond[i] = cond;
    maxStack[i] = stack;
    quantity[i] = count;
    data[i] = std::move(text);
}

void SlotModel::ResetSlotAt(int32_t index) {
    // With no cells the upper clamp bound would be -1, below the lower bound 0, which std::clamp
    // does not allow. With 4 cells, index 9 resets cell 3 and index -2 resets cell 0.
    if (length() == 0) return;
    // The text becomes empty here, not null as after Init.
    WriteCell(std::clamp(index, 0, length() - 1), 0, 0, 0, 0, std::string());
}

ItemType SlotModel::GetItemType() const {
    return length() > 0 ? static_cast<ItemType>(propID[0]) : ItemType::None;
}

int32_t SlotModel::GetCount() const {
    return length() > 0 ? quantity[0] : 0;
}

bool SlotModel::IsQuantityItemZero() const {
    // Also true for a model with no cells, and a negative quantity counts as none.
    return std::none_of(quantity.begin(), quantity.end(), [](int32_t count) { return count >= 1; });
}

void SlotModel::SetSlotModelAt(int32_t index, int32_t id, int32_t cond, int32_t stack, int32_t count,
                               std::string text) {
    if (!HasCell(index)) {
        engine::LogError("SlotModel: no cell " + std::to_string(index) + " of " + std::to_string(length()),
                         this);
        return;
    }
    WriteCell(index, id, cond, stack, count, std::move(text));
}

std::optional<SlotModel_t> SlotModel::GetSlotModelAt(int32_t index) const {
    if (!HasCell(index)) return std::nullopt;
    const auto i = static_cast<size_t>(index);
    return SlotModel_t{propID[i], propCond[i], maxStack[i], quantity[i], data[i]};
}

std::vector<SlotModel_t> SlotModel::GetSlotModels() const {
    std::vector<SlotModel_t> records;
    records.reserve(propID.size());
    // i stays below length(), so the optional holds a value.
    for (int32_t i = 0; i < length(); ++i) records.push_back(*GetSlotModelAt(i));
    return records;
}

void SlotModel::AddToModel(int32_t index, int32_t propId, int32_t count, int32_t cond, int32_t stack,
                           std::string text) {
    if (HasCell(index)) WriteCell(index, propId, cond, stack, count, std::move(text));
}

void SlotModel::AddToModel(int32_t index, ItemType itemType, int32_t count) {
    if (!HasCell(index)) return;
    DatabaseItem* database = DatabaseItem::Instance();
    const bool tool = DatabaseItem::IsTool(itemType);
    // Without a database, a stackable item also falls back to a maxStack of 1.
    const int32_t stack = tool ? 1 : (database ? database->GetMaxStack(itemType) : 1);
    WriteCell(index, static_cast<int32_t>(itemType), tool ? 100 : 0, stack, count, FreshItemData(itemType));
}

void SlotModel::FilterSignalPistol() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    PlayerInventory* inventory = LocalInventory();
    const bool tutorialRuns = tutorial && tutorial->IsTutor();
    // A pistol already in the inventory blocks new ones only outside a network room; a running
    // tutorial blocks them in both cases.
    const bool ownsOne =
        inventory && inventory->HasItemForPlayer(ItemType::SignalPistol) && !LobbyController::InRoom();
    // With pistols in cells 1 and 4, cell 1 is kept and cell 4 reset; if the tutorial runs or a
    // pistol is owned, both are reset.
    bool keepNext = !(tutorialRuns || ownsOne);
    for (int32_t i = 0; i < length(); ++i) {
        if (propID[static_cast<size_t>(i)] != static_cast<int32_t>(ItemType::SignalPistol)) continue;
        if (keepNext) {
            keepNext = false;
            continue;
        }
        // The cell is emptied rather than removed, so the indexes of the other cells do not shift.
        ResetSlotAt(i);
    }
}

bool SlotModel::OnPickup(std::vector<SlotModel_t>& takenItems) {
    // Cleared before the early return, so a failed call leaves no items from an earlier one in the
    // list.
    takenItems.clear();
    FilterSignalPistol();
    PlayerInventory* inventory = LocalInventory();
    if (!inventory) {
        engine::LogError("SlotModel: no local player to pick up for", this);
        return false;
    }
    for (int32_t i = 0; i < length(); ++i) {
        const auto c = static_cast<size_t>(i);
        if (quantity[c] < 1) continue;
        const auto item = static_cast<ItemType>(propID[c]);
        // AddItem gives back the units that did not fit. For a cell of 10 with 4 left over, 6 are
        // listed in takenItems, the cell keeps 4 and the method returns false without looking at
        // later cells.
        const int32_t left = inventory->AddItem(propID[c], quantity[c], propCond[c], true,
                                                DatabaseItem::IsTool(item), data[c].value_or(std::string()));
        const int32_t taken = quantity[c] - left;
        if (taken > 0) {
            takenItems.push_back(SlotModel_t{propID[c], propCond[c], maxStack[c], taken, data[c]});
            ShowAddedItemToast(item, taken);
        } else {
            // Reached only when nothing of this cell fitted; a partial fit shows the added-item
            // toast instead.
            ShowInventoryFullToast();
        }
        quantity[c] = left;
        if (left > 0) return false;
    }
    return true;
}

bool SlotModel::TryPickup(std::vector<SlotModel_t>& inventoryModel, std::vector<SlotModel_t>& takenItems) {
    takenItems.clear();
    FilterSignalPistol();
    for (int32_t i = 0; i < length(); ++i) {
        const auto c = static_cast<size_t>(i);
        if (quantity[c] < 1) continue;
        // Works like OnPickup but counts against the cells passed in, shows no toasts and does not
        // need a local player.
        const int32_t left =
            PlayerInventory::GetCountLeft(static_cast<ItemType>(propID[c]), quantity[c], inventoryModel);
        const int32_t taken = quantity[c] - left;
        if (taken > 0) {
            takenItems.push_back(SlotModel_t{propID[c], propCond[c], maxStack[c], taken, data[c]});
            // When nothing was taken, left equals the old quantity, so there is nothing to write
            // back.
            quantity[c] = left;
        }
        if (left > 0) return false;
    }
    return true;
}

}  // namespace Torvane::UI::Slots
