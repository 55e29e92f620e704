#pragma once

#include <cstdint>

#include "game/items/ItemType.hpp"
#include "game/world/rewards/RandomRewards.hpp"

namespace content {

// A loot or gift row: `minCount` to `maxCount` units of the item, both included.
Torvane::Island::ItemRandomReward RandomItemReward(Torvane::ItemType type, int32_t minCount,
                                                   int32_t maxCount);

}  // namespace content
