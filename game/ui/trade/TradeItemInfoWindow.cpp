/*
 * Shows a price and title while goods are aimed at, rewriting the texts only when one of them
 * differs from what was last shown.
 */
#include "game/ui/trade/TradeItemInfoWindow.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/monetization/MoneyManager.hpp"

void TradeItemInfoWindow::Show(int32_t price, const std::string& itemName) {
    const std::string shownTitle = titleText ? titleText->text() : std::string();
    // Asking twice with price 30 and the same title writes the texts once; the second ask goes
    // straight to `ShowPanel`, which must run each time to renew the hold.
    if (price != lastPrice || itemName != shownTitle) {
        lastPrice = price;
        SetPrice(price);
        SetTitle(itemName);
    }
    ShowPanel();
}

void TradeItemInfoWindow::SetPrice(int32_t price) {
    if (!priceText) return;
    MoneyManager* money = MoneyManager::Instance();
    // Without a money manager the price takes the not-enough colour.
    const bool affordable = money && money->HasMoneyShell(price);
    priceText->SetText(kPriceFormat + std::to_string(price));
    priceText->SetColor(affordable ? hasMoneyTradeColor : notEnoughMoneyTradeColor);
    // Re-enabling the text object redraws its sprite and number.
    priceText->gameObject().SetActive(false);
    priceText->gameObject().SetActive(true);
}

void TradeItemInfoWindow::SetTitle(const std::string& itemName) {
    if (!titleText) return;
    titleText->SetText(itemName);
    // An empty title hides its object instead of leaving a blank line.
    titleText->gameObject().SetActive(!itemName.empty());
}
