/*
 * Gives each outcome of an island load a fixed number, listed once in a macro from which the enum
 * is made; zero means success.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// How loading an island's assets ended.
#define ISLAND_LOAD_RESULT_CODES(X) \
    X(NoError, 0)                   \
    X(NetworkError, 1)              \
    X(BundleUnavailable, 2)         \
    X(InsufficientStorage, 3)       \
    X(UnknowError, 4)               \
    X(NotConnectionInternet, 5)     \
    X(EnoughCountDownloading, 6)
DRIFTWOOD_ENUM(IslandLoadResultCode, int32_t, ISLAND_LOAD_RESULT_CODES)
