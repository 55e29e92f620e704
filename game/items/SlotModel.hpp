#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel_t.hpp"

namespace Torvane::UI::Slots {

// Item cells in five parallel arrays, index i describing cell i. Inventory, hotbar, extra and chest
// cells are one-cell models; a pickable's contents are one model with many cells. Operations that
// name no index work on cell 0. An empty cell has id 0, condition 0, maxStack 0, quantity 0 and an
// empty data text.
class SlotModel : public engine::Behaviour {
public:
    std::vector<int32_t> propID;
    std::vector<int32_t> propCond;
    std::vector<int32_t> maxStack;
    std::vector<int32_t> quantity;
    std::vector<std::optional<std::string>> data;  // null until a cell is filled or reset

    // That many empty cells, with no data texts.
    void Init(int32_t countItems);
    void Init(const std::vector<SlotModel_t>& records);
    int32_t length() const { return static_cast<int32_t>(propID.size()); }

    // Empties one cell; the index is clamped into the arrays.
    void ResetSlotAt(int32_t index);
    bool IsEmpty() const { return GetItemType() == ItemType::None; }
    bool IsItemType(ItemType itemType) const { return GetItemType() == itemType; }
    ItemType GetItemType() const;
    int32_t GetCount() const;
    // No cell holds a quantity of 1 or more.
    bool IsQuantityItemZero() const;

    // Writes one cell; an index outside the arrays is logged and ignored.
    void SetSlotModelAt(int32_t index, int32_t propID, int32_t propCond, int32_t maxStack, int32_t quantity,
                        std::string data);
    // A copy of one cell; nullopt outside the arrays.
    std::optional<SlotModel_t> GetSlotModelAt(int32_t index) const;
    std::vector<SlotModel_t> GetSlotModels() const;

    // Replaces one cell's values; an index outside the arrays does nothing.
    void AddToModel(int32_t index, int32_t propId, int32_t quantity, int32_t propCond, int32_t maxStack,
                    std::string data);
    // A new item in one cell: condition 100 and maxStack 1 for a tool, else condition 0 and the
    // item's maxStack, with the fresh state of items that keep one.
    void AddToModel(int32_t index, ItemType itemType, int32_t quantity);

    // A player never collects a second signal pistol.
    void FilterSignalPistol();
    // Moves the cells into the local player's inventory, in order, until one does not fit whole;
    // true when every cell was taken.
    bool OnPickup(std::vector<SlotModel_t>& takenItems);
    // The master's replay of a guest's pickup on its copy of the guest's cells, which it changes.
    bool TryPickup(std::vector<SlotModel_t>& inventoryModel, std::vector<SlotModel_t>& takenItems);

private:
    bool HasCell(int32_t index) const { return index >= 0 && index < length(); }
    void WriteCell(int32_t index, int32_t id, int32_t cond, int32_t stack, int32_t count,
                   std::optional<std::string> text);
};

// The data text a newly created item carries: its tool or device state record, or empty.
std::string FreshItemData(ItemType itemType);

}  // namespace Torvane::UI::Slots
