#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"

// An item the trader may like or dislike, with its shell-pearl prices per unit by mood.
struct TradeDovoMentionItem {
    Torvane::ItemType item = Torvane::ItemType::None;
    int32_t neutralPrice = 1;
    int32_t negativePrice = 1;
    int32_t positivePrice = 1;
};

namespace Torvane::AI::Traders {

// The authored list of the items the trader can like or dislike, with their prices; the trader's
// raft takes its rows from it.
class TradeDovoMentionItems final : public engine::Object {
public:
    TradeDovoMentionItems() : engine::Object("TradeDovoMentionItems") {}

    std::vector<TradeDovoMentionItem> items;
};

}  // namespace Torvane::AI::Traders
