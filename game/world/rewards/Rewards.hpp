#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Enum.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class Sprite;
}

namespace Torvane::Island {

#define CURRENCY_TYPES(X) X(None, 0) X(Money, 1) X(MoneyTrade, 2) X(PvpDooblons, 3)
DRIFTWOOD_ENUM(CurrencyType, int32_t, CURRENCY_TYPES)
#undef CURRENCY_TYPES

// A rolled reward; doubling (for a watched ad) is up to each kind.
struct BaseReward {
    virtual ~BaseReward() = default;
    virtual void Double() {}
};

struct ItemReward : BaseReward {
    ItemType itemType = ItemType::None;
    std::shared_ptr<engine::Sprite> icon;
    int32_t count = 0;

    void Double() override { count *= 2; }
};

// An item reward without an icon.
inline ItemReward MakeItemReward(ItemType itemType, int32_t count) {
    ItemReward reward;
    reward.itemType = itemType;
    reward.count = count;
    return reward;
}

// An experience boost; doubling leaves it as it is.
struct ExpReward : BaseReward {
    int32_t multiplier = 1;
    int32_t duration = 0;
};

struct CurrencyReward : BaseReward {
    CurrencyType currencyType = CurrencyType::None;
    int32_t count = 0;

    void Double() override { count *= 2; }
};

}  // namespace Torvane::Island
