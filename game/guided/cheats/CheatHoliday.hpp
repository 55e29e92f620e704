#pragma once

#include "engine/core/Object.hpp"
#include "game/guided/cheats/CheatToolPanel.hpp"

namespace engine::ui {
class Toggle;
}

// The switches of both seasonal events' stored flags. In cheat mode the Halloween one survives a
// restart; the Christmas one lasts to the next load.
class CheatHoliday : public CheatToolPanel {
public:
    engine::Ref<engine::ui::Toggle> overriveValue;
    engine::Ref<engine::ui::Toggle> _christmasToggle;

    void Open();
    void Close() { Button_Close(); }
};
