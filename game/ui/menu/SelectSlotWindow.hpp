#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The save-slot list of the main menu; closing it returns to the menu's state.
class SelectSlotWindow : public ClosesToState<WindowPopup, Torvane::GameState::MainMenu> {};

// The offer to buy a locked save slot with pearls.
class UnlockSaveSlotWindow : public WindowPopup {};
