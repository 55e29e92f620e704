/*
 * Defines the offer events from one macro list, so each name and its number are written in a
 * single place.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane::Shop {

// The game events the timed offers count.
#define OFFER_EVENT_TYPES(X)            \
    X(None, 0)                          \
    X(OnStartNewGame, 1)                \
    X(OnBrokenHammer, 2)                \
    X(PlayerLevelReached_6, 3)          \
    X(PlayerLevelReached_15, 4)         \
    X(OpenInventory_SurvivalistPack, 5) \
    X(OpenBuilding, 6)                  \
    X(ChooseBuilding_GardenPack, 7)     \
    X(ChooseBuilding_BuilderPack, 8)    \
    X(CloseInventory, 9)                \
    X(CloseBuilding, 10)                \
    X(PlayerLevelReached_8, 11)         \
    X(OnBrokenHook, 12)                 \
    X(CompleteTutorial, 13)
// The numbers are explicit, so reordering rows changes no value. The list macro is undefined
// afterwards to keep it out of including files.
DRIFTWOOD_ENUM(OfferEventType, int32_t, OFFER_EVENT_TYPES)
#undef OFFER_EVENT_TYPES

}  // namespace Torvane::Shop
