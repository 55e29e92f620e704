#pragma once

#include <cstdint>

#include "game/items/ItemType.hpp"
#include "game/ui/WindowPopup.hpp"

namespace Torvane::UI::Slots {
class SlotModel;
}

// The hotbar window.
class BottomPanelWindow : public WindowPopup {
public:
    struct HotbarSlotInfo {
        bool isHotbarSlot = false;
        bool isSelected = false;
    };

    // Every hotbar toggle off and cell 0 selected.
    void Reset() { selectedSlot = 0; }
    // Whether the cell is one of the local player's hotbar cells, and the selected one.
    HotbarSlotInfo GetHotbarSlotInfo(const Torvane::UI::Slots::SlotModel& slot) const;
    // Redraws every hotbar cell; there are no cell views yet.
    void UpdateViewAllSlots() {}
    // In a PvP room, selects the hotbar cell that holds the item.
    void OnAddItemPvPWeapon(Torvane::ItemType itemType);
    // Selects the next hotbar cell after the selected one, wrapping, that holds an item.
    void NextFilledSlot();

    int32_t selectedSlot = 0;
};
