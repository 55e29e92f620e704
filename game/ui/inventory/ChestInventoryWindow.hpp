#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// A chest beside the player's inventory; closing it returns to play.
class ChestInventoryWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};
