/*
 * Turns reward definitions into concrete rewards, drawing item and currency counts from the shared
 * random generator and copying the experience boost unchanged.
 */
#include "game/world/rewards/RandomRewards.hpp"

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"

namespace Torvane::Island {

namespace {

int32_t RollInclusive(int32_t minCount, int32_t maxCount) {
    // The integer range leaves out its upper end, hence the added one: 2 to 5 calls Range(2, 6)
    // and can give 2, 3, 4 or 5.
    return engine::SharedRandom().Range(minCount, maxCount + 1);
}

}  // namespace

ItemReward ItemRandomReward::Get() const {
    ItemReward reward;
    // Without an item the type stays None and the icon empty, but a count is still rolled.
    if (item) {
        reward.itemType = item->itemType;
        reward.icon = item->icon;
    }
    reward.count = RollInclusive(minCount, maxCount);
    return reward;
}

ExpReward ExpRandomReward::Get() const {
    ExpReward reward;
    reward.multiplier = multiplier;
    reward.duration = duration;
    return reward;
}

CurrencyReward CurrencyRandomReward::Get() const {
    CurrencyReward reward;
    reward.currencyType = currencyType;
    reward.count = RollInclusive(minCount, maxCount);
    return reward;
}

}  // namespace Torvane::Island
