/*
 * Sells creative mode for pearls. The price comes from the window's pack and is used for the
 * button text, the balance check and the charge. Button_Ok either sends the player to the shop or
 * charges first and then records the unlock in the economy store and the extra save slot in the
 * money store, each with its own save.
 */
#include "game/ui/inventory/BuyCreativeModeWindow.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void BuyCreativeModeWindow::OnOpen() {
    if (buyText)
        buyText->SetText(z_DebugExtension::FormatPair(
            engine::Localization::Current().GetText("BuyCreativeWindow/Button/Buy"),
            std::to_string(GetPrice()), ""));
    WindowPopupForOffer::OnOpen();
}

void BuyCreativeModeWindow::Button_Ok() {
    MoneyManager* money = MoneyManager::Instance();
    const int32_t price = GetPrice();
    // A missing money manager leaves the same way as too few pearls, so below this block `money`
    // is not null and the balance check has passed.
    if (!money || !money->HasMoneyPearl(price)) {
        Torvane::UI::Slots::PlayUiClick();
        CloseWindow();
        BaseUIManager* ui = BaseUIManager::Instance();
        if (ui && ui->shopWindow) ui->shopWindow->OpenWindow(ShopPage::Perls);
        return;
    }
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::buy);
    money->ClaimMoneyPearl(price, true);
    // Runs after the charge, so the shop's texts are refreshed from the reduced balance.
    if (ShopManager* shop = ShopManager::Instance()) shop->UpdateMoneyTexts();
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimPearl(price);
    if (z_EconomyManager* economy = z_EconomyManager::Instance()) {
        economy->model().creativeModeEnabled = true;
        economy->Save();
    } else {
        engine::LogError("Creative mode was paid for but there is no economy store to keep it");
    }
    // The slot belongs to the money model, so it needs this second save; the economy save above
    // does not cover it.
    money->model().UnlockNextGameSaveSlot();
    money->Save();
    z_GameplayAnalytics::ReportUnlocked("CreativeMode");
    CloseWindow();
}

void BuyCreativeModeWindow::Button_No() {
    Torvane::UI::Slots::PlayUiClick();
    CloseWindow();
}
