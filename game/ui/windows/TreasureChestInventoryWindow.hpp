#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/HotbarSlotUI.hpp"
#include "game/monetization/PearlCounters.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/SlotCreators.hpp"

// An island treasure chest beside the player's inventory. Opening it grants the chest's one-time
// currencies (flown to the window's counters) and cosmetic items; the player moves items between
// the two sides, drops or destroys them, and closing it returns to play.
class TreasureChestInventoryWindow : public WindowPopup {
public:
    using BaseSlotUI = Torvane::UI::Slots::BaseSlotUI;
    using HotbarSlotUI = Torvane::UI::Slots::HotbarSlotUI;

    static constexpr int32_t kPearlIcons = 2;
    static constexpr int32_t kShellPearlIcons = 5;

    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    engine::Ref<Torvane::UI::Slots::ChestCellsCreator> ChestCells;
    engine::Ref<Torvane::UI::Slots::InventorySlotCreator> InventorySlotCreator;
    engine::Ref<engine::ui::RectTransform> sourceFly;
    engine::Ref<PearlCounterUI> pearlCounter;
    engine::Ref<ShellPearlCounterUI> shellPearlCounter;
    // The pooled templates of the flying currency icons.
    std::string pearlIconTemplate;
    std::string shellPearlIconTemplate;
    std::vector<BaseSlotUI*> inventorySlots;
    std::vector<BaseSlotUI*> chestSlots;

    using WindowPopup::OpenWindow;
    // Amounts of 0 or less grant nothing.
    void OpenWindow(int32_t countPearl, int32_t countShellPearl,
                    const std::vector<CustomizationItem>& unlockCustomizationIDs);
    void Button_Close();
    void Button_DropItem();
    // Asks first; a confirmed delete empties the cell.
    void Button_DeleteItem();
    // Exchanges the selected view with the selected hotbar cell.
    void PutHotbar();
    // The selected inventory view, else the selected chest view, as if double-clicked.
    void ChangeSlots();
    // The first inventory view whose toggle is on, else the first such chest view; null when none.
    BaseSlotUI* GetSelectedSlot() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void CreateInventorySlots();
    void CreateFXCurrency(int32_t countPearl, int32_t countShellPearl);
    void UnlockCustomizations(const std::vector<CustomizationItem>& items, bool showMessage);
    void TakeFromChest(BaseSlotUI& slot);
    void PutIntoChest(BaseSlotUI& slot);
    void PutHotbarIntoChest(HotbarSlotUI& cell);
};
