/*
 * Moves items between cells by gamepad in two presses, with the caller's picked reference as the
 * only state kept between them.
 */
#include "game/ui/slots/GamepadSlotMove.hpp"

namespace Torvane::UI::Slots {

bool GamepadPickOrSwap(engine::Ref<BaseSlotUI>& picked, BaseSlotUI* selected) {
    if (!picked) {
        if (!selected || selected->IsEmpty()) return false;
        picked = engine::Ref<BaseSlotUI>(*selected);
        selected->SetDragged(true);
        return false;
    }
    if (!selected) return false;
    BaseSlotUI& held = *picked;
    // Selecting the picked cell again just puts it down, and the result is false.
    const bool swapped = selected != &held;
    if (swapped) held.SwapSlot(*selected);
    held.SetDragged(false);
    selected->SetDragged(false);
    picked = nullptr;
    return swapped;
}

}  // namespace Torvane::UI::Slots
