#pragma once

#include "game/items/BaseSlotUI.hpp"

namespace Torvane::UI::Slots {

// Whether the slot's toggle is on; false without a toggle.
inline bool ToggleOn(const BaseSlotUI& slot) {
    return slot.toggle && slot.toggle->isOn();
}

}  // namespace Torvane::UI::Slots
