#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The trade exchange with the trader; closing it returns to play.
class TrasherInventoryWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {
public:
    // The drags into and out of its cells report here; its offer list comes with the trade.
    void OnItemsChanged() {}
};

// The shell-pearl balance shown on the trade raft.
class ShellCounterInGameWindow : public WindowPopup {};
