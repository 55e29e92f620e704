#pragma once

#include <cstdint>
#include <vector>

#include "game/world/rewards/RandomRewards.hpp"

// What one present under the Christmas tree holds: rolled items and shell pearls for its first taker.
struct ChristmasTreeGift {
    std::vector<Torvane::Island::ItemRandomReward> spawnedItems;
    int32_t countShellPearl = 0;
};
