#pragma once

#include "engine/tasks/Task.hpp"
#include "game/ui/WindowPopup.hpp"

// The PvP lobby screen. The party, the match search and the offer to rejoin a running match come
// with PvP; until then the screen only opens.
class PvPManagerUI : public WindowPopup {
public:
    // The object template the lobby makes the screen from when the scene has none.
    static constexpr const char* kTemplate = "PvPManagerUI";

    engine::Task<> Init();
};
