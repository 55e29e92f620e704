#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The new-game options; closing them returns to the menu's state.
class NewGameConfigWindow : public ClosesToState<WindowPopup, Torvane::GameState::MainMenu> {};
