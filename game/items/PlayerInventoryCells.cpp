/*
 * Searches a list of one-cell models by item id and builds such lists on new child objects. An
 * empty cell is one whose id is 0, so looking for free room is the same search as looking for an
 * item.
 */
#include "game/items/PlayerInventoryCells.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Torvane::UI::inventory_cells {

SlotModel* FirstHolding(const CellList& cells, int32_t propId) {
    // Null entries and models without a cell are passed over, because Id reads index 0 with at().
    for (const auto& cell : cells)
        if (cell && cell->length() > 0 && Id(*cell) == propId) return cell.get();
    return nullptr;
}

SlotModel* FirstEmpty(const CellList& cells) {
    return FirstHolding(cells, 0);
}

CellList MakeCells(engine::Component& owner, const std::string& name, int32_t count) {
    CellList cells;
    for (int32_t i = 0; i < count; ++i) {
        engine::SceneObject& object =
            engine::SceneObject::Create(name + " " + std::to_string(i), &owner.transform());
        SlotModel& slot = object.AddComponent<SlotModel>();
        slot.Init(1);
        cells.emplace_back(slot);
    }
    return cells;
}

}  // namespace Torvane::UI::inventory_cells
