/*
 * Runs a rewarded ad from a shop button and pays for it in the ad's callback. A payment adds to
 * the balance, reports to analytics, plays a sound, shows a toast and sends an icon flying to the
 * counter, then raises an app-wide event. The amount comes from the money manager's watch-ad
 * packs, through the same static function other code can use to display it.
 */
#include "game/monetization/ads/ShowAdsReward.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace Torvane::UI::Windows {
namespace {

struct RewardEvents {
    engine::Event<ShowAdsReward::CurrencyType> rewardAdsShowed;
};

// Called when the flying icon's callback runs, some time after the payment, so the money manager
// is fetched again instead of being captured.
void NotifyChanged(ShowAdsReward::CurrencyType currency) {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    if (currency == ShowAdsReward::CurrencyType::Money) money->NotifyChangedPearl();
    if (currency == ShowAdsReward::CurrencyType::MoneyTrade) money->NotifyChangedShell();
    if (currency == ShowAdsReward::CurrencyType::PvpDooblons) money->NotifyChangedPvPDoubloon();
}

}  // namespace

engine::Event<ShowAdsReward::CurrencyType>& ShowAdsReward::RewardAdsShowed() {
    return engine::AppStatic<RewardEvents>::Get().rewardAdsShowed;
}

// Returns 0 as well when the money manager or the pack is missing, so callers need no check of
// their own.
int32_t ShowAdsReward::GetCountAdd(CurrencyType currency) {
    const MoneyManager* money = MoneyManager::Instance();
    if (!money) return 0;
    if (currency == CurrencyType::MoneyTrade) {
        const ShellPearlsPack* pack =
            money->GetShellPearlPack(ShellPearlsPackShopType::Exchange_ShellPearl_WatchAds);
        return pack ? pack->GetTotalShellPearls() : 0;
    }
    if (currency == CurrencyType::Money) {
        const PerlsPack* pack = money->GetPearlsPack(PerlsPackShopType::WatchAd);
        return pack ? pack->GetTotalPearls() : 0;
    }
    return 0;
}

void ShowAdsReward::Button_WatchAd() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads) return;
    // The callback may run after this button is gone, so it holds a Ref that can be tested, not a
    // raw this pointer.
    const engine::Ref<ShowAdsReward> self(*this);
    ads->TryShow(adPlacement, [self](bool rewarded) {
        // The loading cover is hidden before the other checks, so it also goes away when the ad
        // gave no reward or this button no longer exists.
        if (ShopManager* shop = ShopManager::Instance(); shop && shop->loadingPurchase)
            shop->loadingPurchase->SetActive(false);
        if (self && rewarded) self->Pay();
    });
}

void ShowAdsReward::Pay() {
    // Taken once, so that the balance, the analytics, the toast and the flying icon all use the
    // same number.
    const int32_t count = GetCountAdd(currencyType);
    MoneyManager* money = MoneyManager::Instance();
    if (money && currencyType == CurrencyType::MoneyTrade) {
        money->AddMoneyShell(count, false);
        ZudiDuveziviz::ReportOnWatchAds();
    } else if (money && currencyType == CurrencyType::Money) {
        money->AddMoneyPearl(count, false);
        // Only pearls feed the profile's pearl counters; an ad paid in the trade currency reports
        // just the watched ad.
        if (ZudiDuveziviz* analytics = ZudiDuveziviz::Instance()) analytics->UpdateProfileAdsPearls(count);
        ZudiDuveziviz::ReportOnWatchAds();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::buy);
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    if (toasts && shopWindow && shopWindow->messageContainer) {
        if (currencyType == CurrencyType::MoneyTrade)
            toasts->ShowMessage_Shop_AddShellPearl(count, *shopWindow->messageContainer);
        else
            toasts->ShowMessage_Shop_AddPearl(count, *shopWindow->messageContainer);
    }
    ParticleManager* particles = ParticleManager::Instance();
    const bool pearls = currencyType == CurrencyType::Money;
    // The icon must land on the counter of the paid currency. Without a shop window this is an
    // empty Ref, and the check below then skips the flight.
    const engine::Ref<engine::ui::Text> counter =
        shopWindow ? (pearls ? shopWindow->moneyText : shopWindow->moneyTradeText)
                   : engine::Ref<engine::ui::Text>();
    if (particles && money && shopWindow && shopWindow->watchAds && counter) {
        // A local copy lets the callback capture the value alone and so not depend on this button
        // still existing when it runs.
        const CurrencyType currency = currencyType;
        particles->FlyItemUI(*shopWindow->watchAds, *counter, 1,
                             pearls ? money->pearlIconTemplate : money->shellPearlIconTemplate, count,
                             shopWindow->transform(), [currency] { NotifyChanged(currency); });
    }
    // Raised last, so listeners that read the balance find the reward already added.
    RewardAdsShowed().Raise(currencyType);
}

}  // namespace Torvane::UI::Windows
