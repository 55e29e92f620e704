#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The kind of floating debris; `None` for every pickable that is not debris.
#define WATER_PICKABLE_TYPES(X) \
    X(None, 0)                  \
    X(Barrel, 1)                \
    X(Box, 2)                   \
    X(Planks, 3)                \
    X(Rags, 4)                  \
    X(Straw, 5)                 \
    X(AiplaneDrop, 6)           \
    X(TraulerDrop, 7)           \
    X(DroppedBox, 8)            \
    X(SharkProp, 9)             \
    X(Key, 10)
DRIFTWOOD_ENUM(WaterPickableType, int32_t, WATER_PICKABLE_TYPES)
#undef WATER_PICKABLE_TYPES
