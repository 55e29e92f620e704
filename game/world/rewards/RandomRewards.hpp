#pragma once

#include <cstdint>
#include <memory>

#include "game/items/BaseItem.hpp"
#include "game/world/rewards/Rewards.hpp"

namespace Torvane::Island {

// A reward definition, rolled into a concrete reward when a treasure is filled.
struct BaseRandomReward {
    virtual ~BaseRandomReward() = default;
};

// An item with a count drawn from `minCount` to `maxCount`, both included.
struct ItemRandomReward : BaseRandomReward {
    std::shared_ptr<const UI::Database::BaseItem> item;
    int32_t minCount = 1;
    int32_t maxCount = 1;

    ItemReward Get() const;
};

// Nothing random: the same multiplier and duration.
struct ExpRandomReward : BaseRandomReward {
    int32_t multiplier = 1;
    int32_t duration = 0;

    ExpReward Get() const;
};

// A currency amount drawn from `minCount` to `maxCount`, both included.
struct CurrencyRandomReward {
    CurrencyType currencyType = CurrencyType::None;
    int32_t minCount = 1;
    int32_t maxCount = 1;

    CurrencyReward Get() const;
};

}  // namespace Torvane::Island
