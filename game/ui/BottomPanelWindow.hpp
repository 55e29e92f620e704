#pragma once

#include <cstdint>

#include "game/ui/WindowPopup.hpp"

// The hotbar window.
class BottomPanelWindow : public WindowPopup {
public:
    // Every hotbar toggle off and cell 0 selected.
    void Reset() { selectedSlot = 0; }

    int32_t selectedSlot = 0;
};
