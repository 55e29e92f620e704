#pragma once

#include <vector>

#include "game/customization/CustomizationItem.hpp"
#include "game/world/rewards/RandomRewards.hpp"

namespace Torvane::Island {

// The reward tiers of island chests; a chest fills itself from the tiers by the island's size.
struct TreasureChestContent {
    std::vector<ItemRandomReward> tierOneReward;
    std::vector<ItemRandomReward> tierTwoReward;
    std::vector<ItemRandomReward> tierThirdReward;
    std::vector<CustomizationItem> customizations;
};

}  // namespace Torvane::Island
