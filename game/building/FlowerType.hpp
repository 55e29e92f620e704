#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane::Interaction {

// The flower a pot or a vase holds.
#define FLOWER_TYPES(X) \
    X(None, 0)          \
    X(Poinsettia, 1)    \
    X(Herbar, 2)        \
    X(Strelitzia, 3)
DRIFTWOOD_ENUM(FlowerType, int32_t, FLOWER_TYPES)
#undef FLOWER_TYPES

}  // namespace Torvane::Interaction
