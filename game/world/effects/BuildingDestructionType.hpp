/*
 * Names the materials by which ParticleManager picks a destruction burst.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define BUILDING_DESTRUCTION_TYPES(X) X(Dust, 0) X(Wood, 1) X(Stone, 2)
DRIFTWOOD_ENUM(BuildingDestructionType, int32_t, BUILDING_DESTRUCTION_TYPES)
#undef BUILDING_DESTRUCTION_TYPES
