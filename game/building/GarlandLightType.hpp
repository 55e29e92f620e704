#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// How the lights of a Christmas garland on a wall burn.
#define GARLAND_LIGHT_TYPES(X) \
    X(None, 0)                 \
    X(On, 1)                   \
    X(Two, 2)
DRIFTWOOD_ENUM(GarlandLightType, uint8_t, GARLAND_LIGHT_TYPES)
#undef GARLAND_LIGHT_TYPES
