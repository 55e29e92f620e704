/*
 * Swaps a watch button for a countdown by following three limiter events, each filtered by this
 * component's currency. The events do not belong to this object, so subscriptions made on enable
 * are tagged with this object as owner and dropped on disable.
 */
#include "game/monetization/ads/AdRewardTimeoutListener.hpp"

#include "game/monetization/z_AdsLimiter.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace Torvane::UI::Windows {

void AdRewardTimeoutListener::OnEnable() {
    z_AdsLimiter::TimeoutStarted().Subscribe(
        [this](CurrencyType currency) {
            if (currency == _currencyType) ShowCountdown(true);
        },
        this);
    z_AdsLimiter::TimeoutRewardAdsChanged().Subscribe(
        [this](CurrencyType currency, float left) {
            if (currency == _currencyType && timeoutText)
                timeoutText->SetText(Kestrix::Utils::MyUtils::ConvertToShortSaveTime(left));
        },
        this);
    z_AdsLimiter::TimeoutCompleted().Subscribe(
        [this](CurrencyType currency) {
            if (currency == _currencyType) ShowCountdown(false);
        },
        this);
    // A time-out may have begun while this component was disabled and its start event missed, so
    // the first state comes from the timer. Without a limiter the button is shown.
    z_AdsLimiter* limiter = z_AdsLimiter::Instance();
    ShowCountdown(limiter && limiter->GetTimer(_currencyType) > 0.0f);
}

// The callbacks hold a raw this pointer, so each of the three subscriptions needs its removal
// here.
void AdRewardTimeoutListener::OnDisable() {
    z_AdsLimiter::TimeoutStarted().UnsubscribeOwner(this);
    z_AdsLimiter::TimeoutRewardAdsChanged().UnsubscribeOwner(this);
    z_AdsLimiter::TimeoutCompleted().UnsubscribeOwner(this);
}

void AdRewardTimeoutListener::ShowCountdown(bool countdown) const {
    if (showAdsButton) showAdsButton->SetActive(!countdown);
    if (timeoutObj) timeoutObj->SetActive(countdown);
}

}  // namespace Torvane::UI::Windows
