#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The paint brush's colour picker; closing it returns to play.
class ColorBrushWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};
