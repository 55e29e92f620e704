/*
 * Derives the cause of an event from the runtime type of its data, falling back to code.
 */
#include "engine/ui/EventData.hpp"

namespace engine::ui {

SelectionCause CauseOf(const BaseEventData& data) {
    if (dynamic_cast<const PointerEventData*>(&data)) return SelectionCause::Pointer;
    if (dynamic_cast<const AxisEventData*>(&data)) return SelectionCause::Navigation;
    return SelectionCause::Code;
}

}  // namespace engine::ui
