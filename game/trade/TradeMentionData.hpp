#pragma once

#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

// What a trader wants and refuses, at most three items each; a flyer carries it as JSON in its
// data text.
struct TradeMentionData {
    std::vector<Torvane::ItemType> positiveTradeItems;
    std::vector<Torvane::ItemType> negativeTradeItems;
};
DRIFTWOOD_FIELDS(TradeMentionData, positiveTradeItems, negativeTradeItems)
