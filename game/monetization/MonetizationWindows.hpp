#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The problem report; closing it returns to the menu's state.
class SendBugReportWindow : public ClosesToState<WindowPopup, Torvane::GameState::MainMenu> {};

// The daily bonus.
class DailyBonusWindow : public WindowPopup {};
