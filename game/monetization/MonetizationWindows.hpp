#pragma once

#include "game/monetization/SendBugReportWindow.hpp"
#include "game/ui/WindowPopup.hpp"

// The daily bonus.
class DailyBonusWindow : public WindowPopup {};
