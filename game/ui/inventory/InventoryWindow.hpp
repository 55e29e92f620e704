#pragma once

#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/HotbarSlotUI.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/SlotCreators.hpp"

// The player's inventory, the window of `InventoryMenu`: one view per inventory cell beside the open
// hotbar, the selected item's panel, and the moves between inventory and hotbar, the drop into the
// world and the confirmed delete.
class InventoryWindow : public WindowPopup {
public:
    using BaseSlotUI = Torvane::UI::Slots::BaseSlotUI;
    using HotbarSlotUI = Torvane::UI::Slots::HotbarSlotUI;

    static engine::Event<>& InventoryWindowOpened();
    static engine::Event<>& InventoryWindowClosed();

    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    engine::Ref<Torvane::UI::Slots::InventorySlotCreator> InventorySlotCreator;
    std::vector<BaseSlotUI*> inventorySlots;

    // While open: the views made anew, then cell 0 selected.
    void CreateSlots();
    void SelectCell(int indexCell);
    void SingleClickAction(BaseSlotUI& slot);
    // The cell's stack into the hotbar's cells in order: a tool one unit per empty cell, other
    // items onto equal stacks first.
    void DoubleClick_InventorySlot(BaseSlotUI& slot);
    // A hotbar cell's stack into the inventory's views by the same rule.
    void DoubleClickAction_HotBar(HotbarSlotUI& hotbarSlot);
    // Exchanges the selected view with the selected hotbar cell.
    void SwapSlotHotbar();
    // The first view whose toggle is on; null when none.
    BaseSlotUI* GetSelectedSlot() const;

    void Button_DropItem();
    // Asks first; a confirmed delete empties the cell.
    void Button_DeleteItem();
    void Button_Close();
    // Deletes at once, without asking.
    void DeleteItem(BaseSlotUI& selectedSlot);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;
};
