#pragma once

#include "game/monetization/SendBugReportWindow.hpp"
#include "game/monetization/dailybonus/DailyBonusWindow.hpp"
