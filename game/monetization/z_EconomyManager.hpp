#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// What the player has unlocked for good.
struct EconomyData {
    bool creativeModeEnabled = false;
};
DRIFTWOOD_FIELDS(EconomyData, creativeModeEnabled)

// The economy store ("Economy.json").
class z_EconomyManager : public Torvane::z_SavableSingleton<z_EconomyManager, EconomyData> {};
