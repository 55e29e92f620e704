/*
 * Small helpers shared by things for sale: the trade button, the way from too few shells to the
 * shop, and the price check for a remote buyer.
 */
#include "game/trade/TradeOffer.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManagerNetView.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/popups/SmallPopups.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace trade {

using Torvane::GameState;

namespace {

void ChangeGameState(GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->ChangeState(state);
}

}  // namespace

void ShowTradeButton(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buttonTrade) ui->buttonTrade->SetActive(shown);
}

void OfferPearlExchange() {
    BaseUIManager* ui = BaseUIManager::Instance();
    // Tested before the state changes, or the game would enter the dialog state with no window to
    // leave it by.
    if (!ui || !ui->notEnoughShellWindow) return;
    ChangeGameState(GameState::DialogWindow);
    // Either button must move the game out of the dialog state. The managers are looked up again
    // inside the callbacks because these run later.
    ui->notEnoughShellWindow->OpenWindow(
        [] {
            Torvane::UI::Slots::PlayUiClick();
            if (Torvane::GameManager* game = Torvane::GameManager::Instance())
                game->SetGameState(GameState::Shop);
            BaseUIManager* manager = BaseUIManager::Instance();
            if (manager && manager->shopWindow) manager->shopWindow->OpenWindow(ShopPage::ExchangePearls);
        },
        [] {
            Torvane::UI::Slots::PlayUiClick();
            ChangeGameState(GameState::InGame);
        });
}

// A buyer without a money view counts as unable to pay. Exactly the price is enough: 40 shells
// cover a price of 40.
bool RemoteShellsCover(const Player& buyer, int32_t price) {
    const MoneyManagerNetView* remote = MoneyManagerNetView::Of(buyer);
    return remote && remote->MoneyTrade >= price;
}

}  // namespace trade
