/*
 * Packs an item type and a count range into a reward row, making a new item for each call and
 * storing the counts unchecked, so the caller keeps them in order.
 */
#include "content/world/RandomRewardContent.hpp"

#include <memory>

#include "game/items/BaseItem.hpp"

namespace content {

Torvane::Island::ItemRandomReward RandomItemReward(Torvane::ItemType type, int32_t minCount,
                                                   int32_t maxCount) {
    auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
    item->itemType = type;
    Torvane::Island::ItemRandomReward reward;
    reward.item = std::move(item);
    reward.minCount = minCount;
    reward.maxCount = maxCount;
    return reward;
}

}  // namespace content
