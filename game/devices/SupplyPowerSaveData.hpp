#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"

// The island scanner battery's state, stored as JSON in the battery item's cell data text.
struct SupplyPowerSaveData {
    int32_t batteryCapacity = 0;
    int32_t batteryMaxCapacity = 0;
};
DRIFTWOOD_FIELDS(SupplyPowerSaveData, batteryCapacity, batteryMaxCapacity)
