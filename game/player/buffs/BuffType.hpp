/*
 * Declares the buff types with fixed numbers through one macro list.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define BUFF_TYPES(X) X(None, 0) X(Poison, 1)
DRIFTWOOD_ENUM(BuffType, int32_t, BUFF_TYPES)
#undef BUFF_TYPES
