/*
 * One list pairs each name with its fixed number.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define SEX_PLAYER_TYPES(X) \
    X(None, 0)              \
    X(Male, 1)              \
    X(Female, 2)
DRIFTWOOD_ENUM(SexPlayerType, int32_t, SEX_PLAYER_TYPES)
