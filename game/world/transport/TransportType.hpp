/*
 * Lists the transport kinds once, as an X-macro from which DRIFTWOOD_ENUM makes an int32_t enum.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define TRANSPORT_TYPES(X) \
    X(None, 0)             \
    X(Airplane, 1)         \
    X(Ship, 2)             \
    X(TradeDovo, 3)        \
    X(Iceberg, 4)          \
    X(LostDovo, 5)
DRIFTWOOD_ENUM(TransportType, int32_t, TRANSPORT_TYPES)
#undef TRANSPORT_TYPES
