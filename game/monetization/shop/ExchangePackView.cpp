/*
 * The pack record held by MoneyManager drives both halves of this view. UpdateView copies price,
 * amount and bonus from it into the texts, while Button_Buy looks the record up again on each
 * click, so it charges the current price and not the one last drawn. A purchase changes the
 * balances and saves without waiting for the icons; the flight only decides when the shell pearl
 * counter is told.
 */
#include "game/monetization/shop/ExchangePackView.hpp"

#include <cstdio>

#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ProductId.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/shop/TopSaleView.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/effects/ParticleManager.hpp"

// Integer division sets the step: an amount of 500 gives 5 icons of 100 by default, and 10 icons
// of 50 for the second and third types. Button_Buy adds the full amount to the balance whatever
// the step is.
ExchangePackView::Flight ExchangePackView::FlightOf(ShellPearlsPackShopType type, int32_t amount) {
    switch (type) {
        case ShellPearlsPackShopType::Exchange_ShellPearl_2:
        case ShellPearlsPackShopType::Exchange_ShellPearl_3:
            return {10, amount / 10};
        case ShellPearlsPackShopType::Exchange_ShellPearl_4:
            return {15, amount / 10};
        case ShellPearlsPackShopType::Exchange_ShellPearl_5:
            return {25, amount / 25};
        default:
            return {5, amount / 5};
    }
}

void ExchangePackView::Button_Buy() {
    if (!ShopManager::Instance()) return;
    MoneyManager* money = MoneyManager::Instance();
    const ShellPearlsPack* found = money ? money->GetShellPearlPack(pack) : nullptr;
    if (!found) return;
    const int32_t price = found->price;
    // Tested before any sound, report or payment, so a click with too few pearls only leads to the
    // pearls page.
    if (!money->HasMoneyPearl(price)) {
        if (ShopWindow) ShopWindow->OpenWindow(ShopPage::Perls);
        return;
    }
    const int32_t amount = found->GetTotalShellPearls();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::buy);
    ZudiDuveziviz::ReportBuyCustomProduct(ProductId(pack));
    money->ClaimMoneyPearl(price, true);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_AddShellPearl(amount);
    // The change is announced by the NotifyChangedShell calls below, either from the flight's
    // callback or at once.
    money->AddMoneyShell(amount, false);

    ParticleManager* particles = ParticleManager::Instance();
    if (particles && sourceFly && targetFly && ShopWindow) {
        const Flight flight = FlightOf(pack, amount);
        particles->FlyItemUI(*sourceFly, *targetFly, flight.icons, money->shellPearlIconTemplate, flight.step,
                             ShopWindow->transform(), [] {
                                 // The callback captures nothing and looks the store up again, so
                                 // it does not depend on this view still existing.
                                 if (MoneyManager* store = MoneyManager::Instance())
                                     store->NotifyChangedShell();
                             });
    } else {
        // With no flight there is no callback, and without this call the counter would keep the
        // old amount.
        money->NotifyChangedShell();
    }
    money->Save();
}

void ExchangePackView::UpdateView() {
    const MoneyManager* money = MoneyManager::Instance();
    const ShellPearlsPack* found = money ? money->GetShellPearlPack(pack) : nullptr;
    // A pack that is unknown or switched off hides the whole object, and its texts are left as
    // they were.
    if (!found || !found->visible) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (_topSaleView) _topSaleView->SetTopSale(found->isTopSale);
    if (priceText) priceText->SetText(std::to_string(found->price));
    if (countText) countText->SetText(std::to_string(found->GetTotalShellPearls()));
    if (found->bonus <= 0) {
        if (bonus) bonus->SetActive(false);
        return;
    }
    if (bonus) bonus->SetActive(true);
    using Torvane::UI::Slots::Localized;
    // The buffer is a member that keeps its contents between calls, so without the clear each
    // update would append another three lines.
    stringBuilder_.clear();
    using z_DebugExtension::FormatPair;
    stringBuilder_ += FormatPair("<i>{0}</i> <size=65.5>{1}</size>\n", Localized("Shop/Profit/On"),
                                 std::to_string(found->bonus));
    stringBuilder_ += FormatPair("<size=34.3><i>{0}</i></size>\n", Localized("Shop/Profit/Pearls"), "");
    stringBuilder_ += FormatPair("<size=44.3><i>{0}</i></size>", Localized("Shop/Profit/More"), "");
    if (bonusText) bonusText->SetText(stringBuilder_);
}
