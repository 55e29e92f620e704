#pragma once

#include <cstdint>
#include <vector>

#include "game/items/ItemType.hpp"

// One smelter recipe: `countNeed` units of the input make a plate.
struct SmelterReceipt {
    Torvane::ItemType inputItem = Torvane::ItemType::None;
    int32_t countNeed = 1;
    Torvane::ItemType outputItem = Torvane::ItemType::None;
    int32_t countOutput = 1;
};

// The smelter's recipes in authoring order.
struct SmelterReceiptStore {
    std::vector<SmelterReceipt> receipts;
};
