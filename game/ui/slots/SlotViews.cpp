/*
 * Passes selection of an inventory cell to its toggle unless the pointer caused it, so a mouse
 * press isn't also handled as navigation.
 */
#include "game/ui/slots/SlotViews.hpp"

#include "engine/ui/EventData.hpp"

namespace Torvane::UI::Slots {

void InventorySlotUI::OnSelect(engine::ui::BaseEventData& eventData) {
    if (toggle && engine::ui::CauseOf(eventData) != engine::ui::SelectionCause::Pointer) toggle->OnSelect();
}

}  // namespace Torvane::UI::Slots
