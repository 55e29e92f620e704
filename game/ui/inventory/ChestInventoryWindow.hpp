#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/HotbarSlotUI.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/SlotCreators.hpp"

class Chest;

// The window of `ChestInventory`: the local player's opened chest beside the inventory, with the
// hotbar open. Stacks move between the sides by double click, swap with the selected hotbar cell,
// drop or are deleted, and every change refreshes the chest's record at once; the chest can be
// renamed. Currency cells become the player's money on opening. Closing releases the chest, whose
// changed cells then go to the room, and returns to play.
class ChestInventoryWindow : public WindowPopup {
public:
    using BaseSlotUI = Torvane::UI::Slots::BaseSlotUI;
    using HotbarSlotUI = Torvane::UI::Slots::HotbarSlotUI;

    static constexpr int32_t kNameLimit = 32;

    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    engine::Ref<Torvane::UI::Slots::ChestCellsCreator> ChestCells;
    engine::Ref<Torvane::UI::Slots::InventorySlotCreator> InventorySlotCreator;
    engine::Ref<engine::ui::Text> chestNameText;
    std::vector<BaseSlotUI*> inventorySlots;
    std::vector<BaseSlotUI*> chestSlots;

    // While open: the inventory's views made anew.
    void ReCreateInventorySlots();
    // The opened chest's name and views, after its currency cells are paid out.
    void CreateChestSlots();
    // Every shell-pearl and pearl cell is added to the player's money and emptied; the record
    // follows, so a later load cannot pay the same amount again.
    void AddRewardSaveCurrency(Chest& chest);
    void SelectFirstCell();
    // The first inventory view whose toggle is on, else the first such chest view; null when none.
    BaseSlotUI* GetSelectedSlot() const;

    void DoubleClick_InventorySlot(BaseSlotUI& slot);
    void DoubleClick_ChestSlot(BaseSlotUI& slot);
    void DoubleClickAction_HotBar(HotbarSlotUI& hotbarSlot);
    // The selected view to the other side.
    void ChangeSlots();
    // Exchanges the selected view with the selected hotbar cell.
    void PutHotbar();

    void Button_DropItem();
    // Asks first; a confirmed delete empties the cell.
    void Button_DeleteItem();
    void Button_RenameChestName();
    void Button_Close();
    // The text entry's two outcomes.
    void RenameChest_Ok(const std::string& newName);
    void RenameChest_Cancel();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // After the text entry closes, gamepad navigation resumes at the selected inventory view.
    void OnCloseRenameChestWindow();
};
