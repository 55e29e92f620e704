#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/items/HotbarSlotUI.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/WindowPopup.hpp"

class Player;

// Whether a cell is a hotbar cell, and the selected one.
struct SlotHotbarInfo {
    SlotHotbarInfo() = default;
    SlotHotbarInfo(bool isHotbarSlot, bool isSelectedNow)
        : isHotbarSlot(isHotbarSlot), isSelectedNow(isSelectedNow) {}

    bool isHotbarSlot = false;
    bool isSelectedNow = false;
};

// The hotbar: one cell view per hotbar cell of the local player, exactly one of them selected; the
// selected cell is the item in the player's hand. It reads the rotate and quick keys each frame.
class BottomPanelWindow : public WindowPopup {
public:
    using HotbarSlotUI = Torvane::UI::Slots::HotbarSlotUI;
    using SlotModel = Torvane::UI::Slots::SlotModel;

    int32_t selectedCell = 0;
    // Shown over the hotbar while cells may not be switched.
    engine::Ref<engine::SceneObject> hotBarBlocker;
    engine::Ref<engine::ui::RectTransform> container;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    // The object template of one cell view.
    std::string HotbarSlotUiTemplate;

    const std::vector<engine::Ref<HotbarSlotUI>>& HotBarCells() const { return hotBarCells_; }
    // The first view whose toggle is on, or none.
    HotbarSlotUI* SelectedHotbarCell() const;

    // Rebuilds the cell views for the player's hotbar; nothing without a player.
    void CreateHotBarSlots(Player* player);
    void UpdateViewAllSlots();
    void UpdateViewAtSlot(int32_t index);
    // An index out of range is ignored; otherwise the view's toggle goes on with notification.
    void SelectSlot(int32_t indexSlot);
    void NextSlot();
    void PrevSlot();
    // The next cell after the active one, wrapping around, whose item is not None.
    void NextFilledSlot();
    // Index of the first view whose toggle is on; 0 when none is.
    static int32_t GetActiveCell(const std::vector<engine::Ref<HotbarSlotUI>>& hotCells);
    // Every toggle off, the first cell on, and the local player's hand given the first cell.
    void Reset();
    // Through the interface manager's hotbar views: (true, selected) for a hotbar cell.
    static SlotHotbarInfo GetHotbarSlotInfo(const SlotModel& checkSlot);
    // Shows or hides the blocker and answers whether the keys may select cells now.
    bool CanSelectSlots();
    void SetDoubleClickAction(std::function<void(HotbarSlotUI&)> doubleClickAction);
    void ClearDoubleClickActions();
    // In a PvP room, selects the first cell that holds the item once one does.
    void OnAddItemPvPWeapon(Torvane::ItemType itemType);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    void Update() override;

private:
    void OnPlayerSpawn(Player& player);
    // Whether switching is blocked: shows or hides the blocker accordingly.
    bool UpdateBlocker();
    void SelectQuickKey();
    engine::Routine SelectWhenOnHotbar(Torvane::ItemType itemType);

    std::vector<engine::Ref<HotbarSlotUI>> hotBarCells_;
};
