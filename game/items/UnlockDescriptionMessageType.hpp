#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.hpp"

namespace Torvane::UI::Database {

// Which text explains why a recipe is locked.
#define TORVANE_UNLOCK_DESCRIPTION_MESSAGE_TYPES(X) \
    X(None, 0)                                      \
    X(MinLevel, 1)                                  \
    X(BuyTradeDovo, 2)                              \
    X(CanBeFoundIsland, 3)                          \
    X(BuyTradeDovoHolidayEvent, 4)                  \
    X(CanBeFoundIslandHolidayEvent, 5)
DRIFTWOOD_ENUM(UnlockDescriptionMessageType, int32_t, TORVANE_UNLOCK_DESCRIPTION_MESSAGE_TYPES)
#undef TORVANE_UNLOCK_DESCRIPTION_MESSAGE_TYPES

// The lock text of a recipe in the current language; empty for None.
std::string GetLocalizedReceiptDescription(UnlockDescriptionMessageType type, int32_t minLevelRequired);

}  // namespace Torvane::UI::Database
