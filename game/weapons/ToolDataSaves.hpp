#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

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

namespace Torvane::Weapons {

// The bolt loaded (or last shot once unloaded) and whether a shot is loaded.
struct CrossbowDataSave {
    Torvane::ItemType projectileType = Torvane::ItemType::None;
    bool isReloaded = false;
};
DRIFTWOOD_FIELDS(CrossbowDataSave, projectileType, isReloaded)

}  // namespace Torvane::Weapons
