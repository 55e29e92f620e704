#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/items/ItemType.hpp"
#include "game/trade/TraderOnDovo.hpp"

// One row of a list of wanted or refused items: the item's icon and the status icon.
class TradeAdsBoardItemShortUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Image> itemMentionStatusIcon;
    std::string positiveItemSprite;
    std::string negativeItemSprite;
    TradeMentionStatus status = TradeMentionStatus::None;
    Torvane::ItemType itemType = Torvane::ItemType::None;

    void Init(TradeMentionStatus mentionStatus, Torvane::ItemType item);
    // The item's icon from the item database (none for an id it does not hold); the positive sprite
    // for Positive, the negative one for any other status.
    virtual void UpdateView();
};
