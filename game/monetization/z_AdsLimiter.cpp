/*
 * Limits rewarded ads per currency. Each shown ad arrives as an event and lowers that currency's
 * count; at zero a time-out starts, which Update counts down by frame time until the count is
 * refilled. Counts and seconds left live in the saved model, so a running time-out carries on
 * after a load. Start, change and completion go out through static events that other code can
 * subscribe to without an instance.
 */
#include "game/monetization/z_AdsLimiter.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "game/monetization/ads/ShowAdsReward.hpp"

namespace Torvane::UI::Windows {
namespace {

// One set of events behind the three static accessors; the currency argument tells the listener
// which time-out is meant.
struct LimiterEvents {
    engine::Event<z_AdsLimiter::CurrencyType> timeoutStarted;
    engine::Event<z_AdsLimiter::CurrencyType> timeoutCompleted;
    engine::Event<z_AdsLimiter::CurrencyType, float> timeoutRewardAdsChanged;
};

LimiterEvents& Events() {
    return engine::AppStatic<LimiterEvents>::Get();
}

// Counts down one currency's running time-out by the frame.
void CountDown(z_AdsLimiter& limiter, z_AdsLimiter::CurrencyType currency, float& timeout, int32_t& count,
               int32_t maxCount, float deltaTime) {
    // Zero means that no time-out is running, so a currency with ads left costs nothing here and
    // raises no event.
    if (timeout <= 0.0f) return;
    timeout -= deltaTime;
    if (timeout > 0.0f) return Events().timeoutRewardAdsChanged.Raise(currency, timeout);
    // With 0.01 s left and a frame of 0.016 s the rest is -0.006; it is set to 0 and the count
    // goes back to 5. The model is changed and saved before the event, so listeners read the
    // refilled state.
    timeout = 0.0f;
    count = maxCount;
    limiter.Save();
    Events().timeoutCompleted.Raise(currency);
}

// One paid ad taken off the currency's count; the last one starts its time-out.
void CountOne(z_AdsLimiter::CurrencyType currency, int32_t& count, float& timeout, float fullTimeout) {
    count -= 1;
    // From 5 the first four ads only lower the count; the fifth takes it from 1 to 0 and starts
    // the full 21600 seconds.
    if (count >= 1) return;
    count = 0;
    timeout = fullTimeout;
    Events().timeoutStarted.Raise(currency);
}

}  // namespace

engine::Event<z_AdsLimiter::CurrencyType>& z_AdsLimiter::TimeoutStarted() {
    return Events().timeoutStarted;
}
engine::Event<z_AdsLimiter::CurrencyType>& z_AdsLimiter::TimeoutCompleted() {
    return Events().timeoutCompleted;
}
engine::Event<z_AdsLimiter::CurrencyType, float>& z_AdsLimiter::TimeoutRewardAdsChanged() {
    return Events().timeoutRewardAdsChanged;
}

// Seconds left, 0 when none is running and for any other currency.
float z_AdsLimiter::GetTimer(CurrencyType currency) {
    if (currency == CurrencyType::Money) return model().timeoutPearls;
    if (currency == CurrencyType::MoneyTrade) return model().timeoutShellPearls;
    return 0.0f;
}

engine::Task<> z_AdsLimiter::InitInternal() {
    // A time-out restored from the save never passed through CountOne in this session, so its
    // start is announced here for listeners.
    const AdsLimitData& data = model();
    if (data.timeoutPearls > 0.0f) TimeoutStarted().Raise(CurrencyType::Money);
    if (data.timeoutShellPearls > 0.0f) TimeoutStarted().Raise(CurrencyType::MoneyTrade);
    co_return;
}

// An edited file gives no more than the five ads and the six hours.
void z_AdsLimiter::OnAfterLoad() {
    AdsLimitData& data = model();
    // Clamped from below as well: a negative count or time becomes 0.
    data.canShowRewarded_Pearls = std::clamp(data.canShowRewarded_Pearls, 0, MAX_COUNT_PEARLS_REWARDED_ADS);
    data.canShowRewarded_ShellPearls =
        std::clamp(data.canShowRewarded_ShellPearls, 0, MAX_COUNT_SHELL_PEARLS_REWARDED_ADS);
    data.timeoutPearls = std::clamp(data.timeoutPearls, 0.0f, TIMEOUT_PEARLS_REWARDED_ADS);
    data.timeoutShellPearls = std::clamp(data.timeoutShellPearls, 0.0f, TIMEOUT_SHELL_PEARLS_REWARDED_ADS);
}

void z_AdsLimiter::OnEnable() {
    // Paired with OnDisable: ads shown while this component is disabled are not counted, and
    // enabling it again doesn't subscribe twice.
    ShowAdsReward::RewardAdsShowed().Subscribe(this, &z_AdsLimiter::OnRewardAdsShowed);
}

void z_AdsLimiter::OnDisable() {
    ShowAdsReward::RewardAdsShowed().UnsubscribeOwner(this);
}

void z_AdsLimiter::OnRewardAdsShowed(CurrencyType currency) {
    AdsLimitData& data = model();
    if (currency == CurrencyType::MoneyTrade)
        CountOne(currency, data.canShowRewarded_ShellPearls, data.timeoutShellPearls,
                 TIMEOUT_SHELL_PEARLS_REWARDED_ADS);
    else if (currency == CurrencyType::Money)
        CountOne(currency, data.canShowRewarded_Pearls, data.timeoutPearls, TIMEOUT_PEARLS_REWARDED_ADS);
    // Saved after each ad, so that leaving the game doesn't give the ad back.
    Save();
}

void z_AdsLimiter::Update() {
    // The model's time-outs stand still until start-up is done, so none can complete before
    // InitInternal has announced it.
    if (!initialized()) return;
    AdsLimitData& data = model();
    const float deltaTime = engine::App::Current().time().deltaTime();
    CountDown(*this, CurrencyType::Money, data.timeoutPearls, data.canShowRewarded_Pearls,
              MAX_COUNT_PEARLS_REWARDED_ADS, deltaTime);
    CountDown(*this, CurrencyType::MoneyTrade, data.timeoutShellPearls, data.canShowRewarded_ShellPearls,
              MAX_COUNT_SHELL_PEARLS_REWARDED_ADS, deltaTime);
}

}  // namespace Torvane::UI::Windows
