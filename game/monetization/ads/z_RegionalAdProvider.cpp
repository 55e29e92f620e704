/*
 * Loads, shows and replaces ads through one loader per type. StartSequence creates the loaders and
 * asks for the first ads; an ad that arrives is stored and gets its own handlers. ShowAsync plays
 * the stored ad and waits on `isAdRunning`, which the handlers clear. They also call
 * ReplaceLastAd, which relies on the type that ShowAsync recorded.
 */
#include "game/monetization/ads/z_RegionalAdProvider.hpp"

#include <exception>

#include "engine/core/Log.hpp"

using engine::services::ads::RegionalAd;
using engine::services::ads::RegionalAdKind;

void z_RegionalAdProvider::Initialize() {
    try {
        StartSequence().Forget();
        // Raised without waiting for ads: with the default delay the first requests go out about
        // 60.1 s after the start (0.1 s, then 60 s), and IsAdLoaded stays false until an ad
        // arrives.
        OnInitialized();
    } catch (const std::exception& failure) {
        engine::LogError(failure.what(), this);
        OnInitializedFailed();
    }
}

engine::Task<> z_RegionalAdProvider::StartSequence() {
    const engine::Ref<z_RegionalAdProvider> self(*this);
    rewardedAdLoader = network->CreateLoader(RegionalAdKind::Rewarded);
    rewardedAdLoader->loaded.Subscribe(
        [this](const std::shared_ptr<RegionalAd>& ad) {
            rewardedAd = ad;
            ad->failedToShow.Subscribe([this](const std::string& error) { OnFailedShow(error); });
            ad->rewarded.Subscribe([this] { OnAdRewarded(); });
            ad->dismissed.Subscribe([this] { OnAdDismissed(); });
        },
        this);
    rewardedAdLoader->failedToLoad.Subscribe(
        [this](const std::string& message) {
            engine::LogError("Rewarded ad failed to load: " + message, this);
        },
        this);
    co_await engine::WaitForSeconds(0.1f);
    // The object may be destroyed during either wait, so `self` is checked before a member is used
    // again.
    if (!self) co_return;
    interstitialAdLoader = network->CreateLoader(RegionalAdKind::Interstitial);
    interstitialAdLoader->loaded.Subscribe(
        [this](const std::shared_ptr<RegionalAd>& ad) {
            interstitialAd = ad;
            ad->shown.Subscribe([this] { OnShowed(); });
            ad->failedToShow.Subscribe([this](const std::string& error) { OnFailedShow(error); });
            ad->dismissed.Subscribe([this] { OnAdDismissed(); });
        },
        this);
    co_await engine::WaitForSeconds(delayBeforeLoadFirstAd);
    if (!self) co_return;
    RequestAd(z_AdType::RewardedVideo);
    RequestAd(z_AdType::Interstitial);
}

void z_RegionalAdProvider::RequestAd(z_AdType type) {
    const z_RegionalAdsIds& ids = IdsForThisPlatform(androidIds, iosIds);
    if (type == z_AdType::RewardedVideo && rewardedAdLoader)
        rewardedAdLoader->Load(ids.rewardedAdUnitId);
    else if (type == z_AdType::Interstitial && interstitialAdLoader)
        interstitialAdLoader->Load(ids.interstitialAdUnitId);
}

bool z_RegionalAdProvider::IsAdLoaded(z_AdType type) const {
    if (type == z_AdType::Interstitial) return interstitialAd != nullptr;
    if (type == z_AdType::RewardedVideo) return rewardedAd != nullptr;
    return false;
}

engine::Task<> z_RegionalAdProvider::ShowAsync(z_AdType type) {
    isAdRunning = false;
    lastAdType = type;
    timer = static_cast<float>(engine::App::Current().time().realtimeSinceStartupAsDouble()) +
            timeToResetIsAdRunning;
    if (type != z_AdType::RewardedVideo && type != z_AdType::Interstitial) ThrowUnsupportedAdType(type);
    // A local owner keeps the ad alive, since its handlers may drop the stored one while Show is
    // still running.
    const std::shared_ptr<RegionalAd> ad = type == z_AdType::RewardedVideo ? rewardedAd : interstitialAd;
    if (ad) {
        // Without an ad the flag stays false and the wait below ends at once.
        isAdRunning = true;
        ad->Show();
    }
    // Polls in real time, so a stopped game clock cannot hold up the guard.
    co_await WaitWhileAdRunning(engine::Ref<z_BaseAdProvider>(*this), isAdRunning, timer, true);
}

void z_RegionalAdProvider::ReplaceLastAd() {
    // A reference, so the reset empties the field itself and IsAdLoaded turns false for this type
    // until the next ad has loaded.
    std::shared_ptr<RegionalAd>& held = lastAdType == z_AdType::RewardedVideo ? rewardedAd : interstitialAd;
    if (held) held->Destroy();
    held.reset();
    RequestAd(lastAdType);
}

void z_RegionalAdProvider::OnShowed() {
    isAdRunning = false;
    ReplaceLastAd();
    OnShown();
}

void z_RegionalAdProvider::OnFailedShow(const std::string& error) {
    isAdRunning = false;
    engine::LogError("Regional ad failed to show: " + error, this);
    ReplaceLastAd();
    OnShowFailed();
}

void z_RegionalAdProvider::OnAdDismissed() {
    isAdRunning = false;
    ReplaceLastAd();
    OnClosed();
}

void z_RegionalAdProvider::OnAdRewarded() {
    isAdRunning = false;
    // Unlike in the other handlers, listeners are told before the ad is replaced, so the used ad
    // is still held while they run.
    OnUserRewarded();
    ReplaceLastAd();
}

void z_RegionalAdProvider::OnDestroy() {
    for (const std::shared_ptr<RegionalAd>& ad : {rewardedAd, interstitialAd})
        if (ad) ad->Destroy();
}
