#include "game/ui/BottomPanelWindow.hpp"

#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"

namespace {

const PlayerInventory* LocalInventory() {
    const Player* player = Player::Instance();
    return player && player->Inventory ? player->Inventory.get() : nullptr;
}

}  // namespace

BottomPanelWindow::HotbarSlotInfo BottomPanelWindow::GetHotbarSlotInfo(
    const Torvane::UI::Slots::SlotModel& slot) const {
    const PlayerInventory* inventory = LocalInventory();
    if (!inventory) return {};
    for (size_t i = 0; i < inventory->hotBar.size(); ++i)
        if (inventory->hotBar[i].get() == &slot) return {true, static_cast<int32_t>(i) == selectedSlot};
    return {};
}

void BottomPanelWindow::OnAddItemPvPWeapon(Torvane::ItemType itemType) {
    const PlayerInventory* inventory = LocalInventory();
    if (!inventory) return;
    for (size_t i = 0; i < inventory->hotBar.size(); ++i) {
        const auto& cell = inventory->hotBar[i];
        if (!cell || !cell->IsItemType(itemType)) continue;
        selectedSlot = static_cast<int32_t>(i);
        if (inventory->activeSlot) inventory->activeSlot->SetActiveSlot(*cell, selectedSlot);
        return;
    }
}

void BottomPanelWindow::NextFilledSlot() {
    const PlayerInventory* inventory = LocalInventory();
    if (!inventory || inventory->hotBar.empty()) return;
    const auto count = static_cast<int32_t>(inventory->hotBar.size());
    for (int32_t step = 1; step <= count; ++step) {
        const int32_t index = (selectedSlot + step) % count;
        const auto& cell = inventory->hotBar[static_cast<size_t>(index)];
        if (!cell || cell->IsEmpty()) continue;
        selectedSlot = index;
        if (inventory->activeSlot) inventory->activeSlot->SetActiveSlot(*cell, selectedSlot);
        return;
    }
}
