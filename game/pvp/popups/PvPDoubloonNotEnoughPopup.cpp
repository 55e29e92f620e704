/*
 * Shows what the missing doubloons cost in pearls and carries out the exchange when the player
 * accepts. Init must come before Button_Accept, as it stores the price and the action that the
 * button uses.
 */
#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"

#include <string>
#include <utility>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/ui/BaseUIManager.hpp"

void PvPDoubloonNotEnoughPopup::Init(int32_t needPvPDoubloons, std::function<void()> inOnBoughtSucceed) {
    onBoughtSucceed_ = std::move(inOnBoughtSucceed);
    // At the rate of 1, 30 doubloons cost 30 pearls; Button_Accept divides by the same rate, so
    // exactly the needed amount is credited.
    needPearl_ = needPvPDoubloons * ExchangePearlPvpDoublones;
    const engine::Localization& texts = engine::Localization::Current();
    if (NeedDoubloonsText)
        NeedDoubloonsText->SetText(engine::FormatText(texts.GetText("PvP/UI/NotEnoughPvPDoubloonDesc"),
                                                      std::to_string(needPearl_),
                                                      std::to_string(needPvPDoubloons)));
    if (NeedDoubloonsButtonText)
        NeedDoubloonsButtonText->SetText(engine::FormatText(
            texts.GetText("PvP/UI/NotEnoughPvPDoubloonButton"), std::to_string(needPearl_)));
    OpenWindow();
}

void PvPDoubloonNotEnoughPopup::Button_Accept() {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    if (money->GetMoneyPearl() < needPearl_) {
        // The popup is not closed here and keeps its price and action, so accepting again after a
        // purchase can succeed.
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->shopWindow)
            ui->shopWindow->OpenWindow(ShopWindow::ShopPage::Perls);
        return;
    }
    money->ClaimMoneyPearl(needPearl_, true);
    money->AddMoneyPvPDoubloon(needPearl_ / ExchangePearlPvpDoublones, true);
    CloseWindow();
    // Runs after the doubloons are credited, so an action that spends them finds them in the
    // balance. The caller may pass no action.
    if (onBoughtSucceed_) onBoughtSucceed_();
    ZudiDuveziviz::ReportPvPExchangePearlsForDoubloons();
}
