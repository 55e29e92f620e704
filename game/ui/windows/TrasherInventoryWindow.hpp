#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/core/GameState.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/HotbarSlotUI.hpp"
#include "game/monetization/PearlCounters.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/SlotCreators.hpp"

class TrashZoneCellsCreator;
class TrasherSlotUI;

// The trader's bin: the local player's inventory beside a row of sell cells. The trader pays for
// what lies in the sell cells in shell pearls; closing hands whatever is left back to the player.
class TrasherInventoryWindow : public WindowPopup {
public:
    using BaseSlotUI = Torvane::UI::Slots::BaseSlotUI;
    using HotbarSlotUI = Torvane::UI::Slots::HotbarSlotUI;

    static constexpr int32_t kShellPearlIcons = 5;

    engine::Ref<Torvane::UI::Slots::InventorySlotCreator> InventorySlotCreator;
    engine::Ref<TrashZoneCellsCreator> trashZoneCreator;
    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    engine::Ref<ShellPearlCounterUI> ShellPearCounterUi;
    engine::Ref<engine::ui::Text> countGetResourceText;
    int32_t countResourceGained = 0;
    engine::Ref<engine::ui::RectTransform> sourceFly;
    std::string shellPearlIconTemplate;  // the pooled template of the flying icons
    std::vector<BaseSlotUI*> inventorySlots;
    std::vector<TrasherSlotUI*> trasherSlots;
    engine::Ref<engine::ui::Text> _sellButtonText;

    // Recounts the sale value after items moved between the window's cells.
    void OnItemsChanged();
    // The cell of either side whose toggle is on; null when none.
    BaseSlotUI* GetSelectedSlot() const;
    // The selected cell's item goes to the other side; a hotbar cell does nothing.
    void SlotExchange();
    // Swaps the selected cell with the hotbar's selected cell.
    void PutHotbar();
    // Pays the sale value in shell pearls and empties the sell cells.
    void Button_ExchangeResource();
    void Button_DropItem();
    // Asks first; a confirmed delete empties the cell.
    void Button_DeleteItem();
    void Button_Close();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void CreateInventorySlots();
    void RecalculateResources();
    void ShowResources();
    bool IsTrasherSlot(const BaseSlotUI& slot) const;
    void PutIntoTrash(BaseSlotUI& slot);
    void TakeFromTrash(BaseSlotUI& slot);
    void PutHotbarIntoTrash(HotbarSlotUI& cell);
    void ReturnItems();
    void FlyShellPearls(int32_t value);
};

// The shell-pearl balance shown during play while anybody is aboard the trader's raft.
class ShellCounterInGameWindow : public WindowPopup {
public:
    bool canShow = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangePlayers(int32_t count);
    void Evaluate(Torvane::GameState state);
};
