#pragma once

#include <memory>
#include <vector>

#include "game/world/rewards/RandomRewards.hpp"

// The rewards of one day of the daily bonus, rolled when its card is made.
struct DailyReward {
    std::vector<Torvane::Island::ItemRandomReward> rewardItems;
    std::vector<Torvane::Island::ExpRandomReward> expRandomReward;
    std::vector<Torvane::Island::CurrencyRandomReward> currencyRewards;
};

// The days of the daily bonus in order; the game expects seven.
struct DailyRewardSet {
    std::vector<DailyReward> rewards;

    const std::vector<DailyReward>& GetRewards() const { return rewards; }
};
