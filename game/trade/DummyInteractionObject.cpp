/*
 * Handles the sale of the item a mannequin wears. A local player's call shows the button and
 * price, and goes on to buy only on a press or a forced action; an item already owned is then
 * refused, and a pearl exchange is offered if the money falls short. A remote player's forced call
 * just takes the item away here, with no payment or unlocking.
 */
#include "game/trade/DummyInteractionObject.hpp"

#include "game/core/input/InputController.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeOffer.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/trade/TradeItemInfoWindow.hpp"

namespace Torvane::Interaction {

void DummyInteractionObject::Interact(Player& instigator, bool forceAction) {
    CustomizationItemDataContainer* item = DummyTrade ? DummyTrade->GetCurrentTradeItem() : nullptr;
    if (!instigator.IsLocal()) {
        if (forceAction && item && trade::RemoteShellsCover(instigator, item->data.priceShellPearl))
            DummyTrade->TakeCurrentItem();
        return;
    }
    if (!item) {
        trade::ShowTradeButton(false);
        return;
    }
    trade::ShowTradeButton(true);
    if (TradeItemInfoWindow* panel = TradeItemInfoWindow::Instance())
        panel->Show(item->data.priceShellPearl, "");
    const auto* input = InputSystem::InputController::Instance();
    if (!forceAction && !(input && input->InteractionPressed())) return;
    // Ownership is tested before money, so an owner is neither charged nor sent to the exchange.
    if (instigator.IsBoughtCustomization(item->data.id)) {
        UI::Slots::ShowToast("Messaging/CustomizationAlreadyBought");
        return;
    }
    if (!HasCurrencyBuy(item->data.priceShellPearl)) {
        trade::OfferPearlExchange();
        return;
    }
    // HasCurrencyBuy has just returned true, which it does only when the money manager exists.
    MoneyManager::Instance()->ClaimMoneyShell(item->data.priceShellPearl, true);
    BuyCustomizationItem(instigator, *item);
    trade::ShowTradeButton(false);
}

bool DummyInteractionObject::HasCurrencyBuy(int32_t money) const {
    MoneyManager* manager = MoneyManager::Instance();
    return manager && manager->HasMoneyShell(money);
}

void DummyInteractionObject::BuyCustomizationItem(Player& instigator,
                                                  const CustomizationItemDataContainer& item) {
    if (auto* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_UnlockedCustomization(item.data.preview, {});
    instigator.OnBuyCustomization(item.data.id);
    // Last, because it clears the offered item, whose picture and id are read above.
    DummyTrade->TakeCurrentItem();
}

}  // namespace Torvane::Interaction
