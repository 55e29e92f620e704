#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/items/SlotModel.hpp"

namespace engine {
class Component;
}

// Cell 0 of one-cell models, as the inventory reads and searches them.
namespace Torvane::UI::inventory_cells {

using Slots::SlotModel;
using Slots::SlotModel_t;
using CellList = std::vector<engine::Ref<SlotModel>>;

inline int32_t Id(const SlotModel& slot) {
    return slot.propID.at(0);
}
inline int32_t Cond(const SlotModel& slot) {
    return slot.propCond.at(0);
}
inline int32_t Stack(const SlotModel& slot) {
    return slot.maxStack.at(0);
}
inline int32_t Count(const SlotModel& slot) {
    return slot.quantity.at(0);
}
inline SlotModel_t Record(const SlotModel& slot) {
    return slot.GetSlotModelAt(0).value_or(SlotModel_t{});
}

// The first cell holding the id, or null.
SlotModel* FirstHolding(const CellList& cells, int32_t propId);
SlotModel* FirstEmpty(const CellList& cells);
// `count` one-cell models on new child objects of the owner's object, named "<name> <i>".
CellList MakeCells(engine::Component& owner, const std::string& name, int32_t count);

}  // namespace Torvane::UI::inventory_cells
