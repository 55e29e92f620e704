#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"
#include "game/trade/TradeMentionData.hpp"

#define TRADE_MENTION_STATUSES(X) \
    X(None, 0)                    \
    X(Positive, 1)                \
    X(Negative, 2)
DRIFTWOOD_ENUM(TradeMentionStatus, int32_t, TRADE_MENTION_STATUSES)
#undef TRADE_MENTION_STATUSES

// The trader on a raft, as far as the slot views ask its mood; its trade comes with the trader.
class TraderOnDovo : public engine::Behaviour {
public:
    std::optional<TradeMentionData> currentMention;

    // The trader the local player last talked with or whose bin it used, per app; none after the
    // bin window closes.
    static engine::Ref<TraderOnDovo>& LastInteraction();

    // Positive or Negative when the current mention lists the item so; None otherwise and without one.
    TradeMentionStatus GetMoodForItem(Torvane::ItemType item) const;
};
