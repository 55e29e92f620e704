#pragma once

#include "engine/core/Object.hpp"
#include "game/items/BaseSlotUI.hpp"

namespace Torvane::UI::Slots {

// A gamepad move between cells: with nothing picked a filled selected cell is picked (shown as
// dragged); with one picked, a different selected cell swaps contents with it, and both are put
// down. No selection changes nothing. True when two cells swapped.
bool GamepadPickOrSwap(engine::Ref<BaseSlotUI>& picked, BaseSlotUI* selected);

}  // namespace Torvane::UI::Slots
