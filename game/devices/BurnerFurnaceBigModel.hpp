#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

// What one burner of a big furnace or a baking oven cooks, and for how long it has cooked.
struct BurnerFurnaceBigModel {
    Torvane::ItemType foodType = Torvane::ItemType::None;
    float timerCook = 0.0f;  // seconds
};
DRIFTWOOD_FIELDS(BurnerFurnaceBigModel, foodType, timerCook)
