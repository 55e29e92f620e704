#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// An island treasure chest beside the player's inventory; closing it returns to play.
class TreasureChestInventoryWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};
