#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// Where an island scanner stands in its search.
#define ISLAND_SCANNER_STATES(X) \
    X(Off, 0)                    \
    X(NotEnergy, 1)              \
    X(Activating, 2)             \
    X(AwaitPrintRoute, 3)
DRIFTWOOD_ENUM(IslandScannerState, int32_t, ISLAND_SCANNER_STATES)
#undef ISLAND_SCANNER_STATES
