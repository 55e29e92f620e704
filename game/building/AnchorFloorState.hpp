#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The state of a floor anchor or a metal anchor, saved in their records.
#define ANCHOR_FLOOR_STATES(X) \
    X(None, 0)                 \
    X(ReadyToDown, 1)          \
    X(Downed, 2)               \
    X(Unready, 3)
DRIFTWOOD_ENUM(AnchorFloorState, int32_t, ANCHOR_FLOOR_STATES)
#undef ANCHOR_FLOOR_STATES
