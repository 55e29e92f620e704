#pragma once

#include <cstdint>

#include "engine/ui/ToggleGroup.hpp"
#include "game/items/BaseSlotUI.hpp"

namespace Torvane::UI::Slots {

// The view of one hotbar cell; while its toggle is on its cell is the local player's hand.
class HotbarSlotUI : public BaseSlotUI {
public:
    int32_t IndexSlot() const { return _indexSlot; }
    bool IsSelected() const { return toggle && toggle->isOn(); }

    // Joins the group and binds the cell; cell 0 starts selected, without notification. Turning
    // the toggle on plays the tool-change sound; every change redraws the view.
    void Init(engine::ui::ToggleGroup& toggleGroup, SlotModel& playerHotBar, int32_t indexSlot);
    // The base drawing, the selection frame while selected, and the selected cell into the hand.
    void UpdateView() override;

private:
    void OnToggleChanged(bool isOn);

    int32_t _indexSlot = 0;
};

}  // namespace Torvane::UI::Slots
