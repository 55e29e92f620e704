#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The player's inventory; closing it returns to play.
class InventoryWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};
