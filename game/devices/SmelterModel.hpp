#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

// A smelter's state: what goes in, what comes out and how far it is.
struct SmelterModel {
    float timerCooked = 0.0f;
    bool hasFuel = false;
    Torvane::ItemType inputType = Torvane::ItemType::None;
    int32_t inputCount = 0;
    Torvane::ItemType outputType = Torvane::ItemType::None;
    bool isReady = false;
};
DRIFTWOOD_FIELDS(SmelterModel, timerCooked, hasFuel, inputType, inputCount, outputType, isReady)
