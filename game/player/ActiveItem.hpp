#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/SlotModel.hpp"

// The player's hand: the held hotbar cell.
class ActiveItem : public engine::Behaviour {
public:
    engine::Ref<Torvane::UI::Slots::SlotModel> slotModel;  // cell 0 is the held item

    int32_t IndexSlot() const { return indexHotbarSlot_; }
    // The hand becomes that hotbar cell.
    void SetActiveSlot(Torvane::UI::Slots::SlotModel& cell, int32_t index) {
        slotModel = cell;
        indexHotbarSlot_ = index;
        ApplySlot();
    }
    // Switches the arms to the held item; there are no tool views yet.
    void ApplySlot() {}
    // Puts the held tool's view away; there are no tool views yet.
    void DisableItem() {}
    // Puts the held item away; nothing is held yet.
    void Reset() {}

private:
    int32_t indexHotbarSlot_ = 0;
};
