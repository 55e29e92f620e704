#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

// Goods on a stand place of the trader's raft; `price` is in shell pearls for the whole stack.
struct TradeItemModel {
    Torvane::ItemType itemType = Torvane::ItemType::None;
    int32_t price = 0;
    int32_t count = 0;
    int32_t indexPlace = 0;
    std::string data;
};
DRIFTWOOD_FIELDS(TradeItemModel, itemType, price, count, indexPlace, data)
