#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/trade/TradeAdsBoardItemShortUI.hpp"

// A row of the trader's board: the short row and the item's localized name.
class TradeAdsBoardItemUI : public TradeAdsBoardItemShortUI {
public:
    engine::Ref<engine::ui::Text> itemName;

    void UpdateView() override;
};
