#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/trade/TradeFadePanel.hpp"

// The price panel shown while a player aims at goods or the mannequin: the price in shell pearls,
// coloured by whether the balance covers it, and an optional title.
class TradeItemInfoWindow : public TradeFadePanel<TradeItemInfoWindow> {
public:
    static constexpr const char* kPriceFormat = "<sprite=\"Currency\" index=\"2\"> ";

    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Text> titleText;
    engine::Color hasMoneyTradeColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color notEnoughMoneyTradeColor{1.0f, 0.3f, 0.3f, 1.0f};
    int32_t lastPrice = 0;

    // Asked every frame of aim. The texts and colour change only with the price or the title.
    void Show(int32_t price, const std::string& itemName);

private:
    void SetPrice(int32_t price);
    void SetTitle(const std::string& itemName);
};
