/*
 * Lists the speed-up states with their numbers in one place for the enum macro.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define BUILDING_SPEED_UP_STATES(X) X(CanNotSpeedUp, 0) X(CanSpeedUp, 1) X(CanCollect, 2)
DRIFTWOOD_ENUM(z_BuildingSpeedUpState, int32_t, BUILDING_SPEED_UP_STATES)
#undef BUILDING_SPEED_UP_STATES
