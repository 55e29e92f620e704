#include "game/items/DropItemPickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/items/DatabaseItem.hpp"

void DropItemPickable::OnDropped(const Torvane::UI::Slots::SlotModel_t& cell) {
    if (!slotModel) {
        slotModel = GetComponent<Torvane::UI::Slots::SlotModel>();
        if (!slotModel) slotModel = &gameObject().AddComponent<Torvane::UI::Slots::SlotModel>();
    }
    slotModel->Init(1);
    slotModel->SetSlotModelAt(0, cell.propID, cell.propCond, cell.maxStack, cell.quantity,
                              cell.data.value_or(""));
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    icon = database ? database->GetIcon(cell.itemType()) : nullptr;
}
