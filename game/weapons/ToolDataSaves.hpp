#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"

// The lasting state of the tools that keep one, stored as JSON in the tool's cell data text.
struct SignalPistolDataSave {
    int32_t currentAmmo = 0;
};
DRIFTWOOD_FIELDS(SignalPistolDataSave, currentAmmo)

struct ExtinguisherData {
    float fuel = 60.0f;
};
DRIFTWOOD_FIELDS(ExtinguisherData, fuel)

struct FlashlightDataSave {
    bool isLight = false;
    float batteryCharge = 100.0f;
};
DRIFTWOOD_FIELDS(FlashlightDataSave, isLight, batteryCharge)
