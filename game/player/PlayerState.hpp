/*
 * Declares the player states as one list with explicit 32-bit values.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define PLAYER_STATES(X) X(None, 0) X(Stay, 1) X(Sit, 2) X(Sleep, 3) X(Swimming, 4) X(Fly, 5)
DRIFTWOOD_ENUM(PlayerState, int32_t, PLAYER_STATES)
#undef PLAYER_STATES
