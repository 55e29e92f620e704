#include "game/trade/TraderOnDovo.hpp"

#include <algorithm>

#include "engine/core/App.hpp"

namespace {

bool Lists(const std::vector<Torvane::ItemType>& items, Torvane::ItemType item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

struct TraderState {
    engine::Ref<TraderOnDovo> lastInteraction;
};

}  // namespace

engine::Ref<TraderOnDovo>& TraderOnDovo::LastInteraction() {
    return engine::AppStatic<TraderState>::Get().lastInteraction;
}

TradeMentionStatus TraderOnDovo::GetMoodForItem(Torvane::ItemType item) const {
    if (!currentMention) return TradeMentionStatus::None;
    if (Lists(currentMention->positiveTradeItems, item)) return TradeMentionStatus::Positive;
    if (Lists(currentMention->negativeTradeItems, item)) return TradeMentionStatus::Negative;
    return TradeMentionStatus::None;
}
