/*
 * Wraps a package that reports its progress through events. Initialize subscribes to them, starts
 * the package and requests the first ads. ShowAsync marks an ad as running and waits, while the
 * handlers for its end clear the mark and raise the provider's notification. `lastAdType` tells
 * LoadLastType what to request next, so ShowAsync records it before it starts an ad.
 */
#include "game/monetization/ads/z_SecondMediationAdProvider.hpp"

#include "engine/core/Log.hpp"

// Subscribes before Init, so events raised during the start are heard too.
void z_SecondMediationAdProvider::Initialize() {
    package->initializationCompleted.Subscribe([this] { OnInitialized(); }, this);
    package->interstitialShowSucceeded.Subscribe(
        [this] {
            isAdRunning = false;
            LoadLastType();
            OnShown();
        },
        this);
    package->interstitialShowFailed.Subscribe([this](const std::string& error) { OnAdShowFailed(error); },
                                              this);
    package->rewardedShowFailed.Subscribe([this](const std::string& error) { OnAdShowFailed(error); }, this);
    package->rewarded.Subscribe(
        [this] {
            // No new ad is requested at this point; that is left to OnAdClosed.
            isAdRunning = false;
            OnUserRewarded();
        },
        this);
    package->interstitialClosed.Subscribe([this] { OnAdClosed(); }, this);
    package->rewardedClosed.Subscribe([this] { OnAdClosed(); }, this);
    package->interstitialReady.Subscribe(
        [this] { engine::LogError("Second mediation: interstitial ready", this); }, this);
    package->interstitialLoadFailed.Subscribe(
        [this](const std::string& error) {
            engine::LogError("Second mediation: interstitial failed to load: " + error, this);
        },
        this);
    package->interstitialOpened.Subscribe(
        [this] { engine::LogError("Second mediation: interstitial opened", this); }, this);
    package->rewardedAvailable.Subscribe(
        [this] { engine::LogError("Second mediation: rewarded ad available", this); }, this);
    package->rewardedUnavailable.Subscribe(
        [this] { engine::LogError("Second mediation: rewarded ad unavailable", this); }, this);

    package->Init(IdsForThisPlatform(androidIds, iosIds).appKey);
    package->ValidateIntegration();
    package->LoadInterstitial();
    package->LoadRewarded();
    OnInitialized();
}

bool z_SecondMediationAdProvider::IsAdLoaded(z_AdType type) const {
    if (type == z_AdType::Interstitial) return package->IsInterstitialReady();
    if (type == z_AdType::RewardedVideo) return package->IsRewardedAvailable();
    return false;
}

engine::Task<> z_SecondMediationAdProvider::ShowAsync(z_AdType type) {
    // Set before the show, so that an event raised inside the call can clear it for the wait
    // below.
    isAdRunning = true;
    timer = static_cast<float>(engine::App::Current().time().realtimeSinceStartupAsDouble()) +
            timeToResetIsAdRunning;
    lastAdType = type;
    if (type == z_AdType::RewardedVideo)
        package->ShowRewarded();
    else if (type == z_AdType::Interstitial)
        ShowInterstitialWhenLoaded().Forget();
    else
        ThrowUnsupportedAdType(type);
    co_await WaitWhileAdRunning(engine::Ref<z_BaseAdProvider>(*this), isAdRunning, timer, false);
}

// ShowAsync starts this without awaiting it, so the guard timer is already running while the
// interstitial loads.
engine::Task<> z_SecondMediationAdProvider::ShowInterstitialWhenLoaded() {
    const engine::Ref<z_SecondMediationAdProvider> self(*this);
    package->LoadInterstitial();
    // The budget falls by the nominal poll, not by measured time: 10 s in steps of 0.05 s gives
    // about 200 looks, and an interstitial that is ready already skips the waiting.
    for (float budget = kInterstitialLoadBudget; budget > 0.0f && !package->IsInterstitialReady();
         budget -= kInterstitialLoadPoll) {
        co_await engine::WaitForSeconds(kInterstitialLoadPoll);
        if (!self) co_return;
    }
    // Asked again, since the loop ends both on a ready ad and on a spent budget.
    if (package->IsInterstitialReady())
        package->ShowInterstitial();
    else
        engine::LogError("Second mediation: the interstitial was not loaded", this);
}

void z_SecondMediationAdProvider::LoadLastType() {
    // With None, the value before the first show, neither line loads anything.
    if (lastAdType == z_AdType::Interstitial) package->LoadInterstitial();
    if (lastAdType == z_AdType::RewardedVideo) package->LoadRewarded();
}

void z_SecondMediationAdProvider::OnAdShowFailed(const std::string& error) {
    isAdRunning = false;
    engine::LogError("Second mediation: show failed: " + error, this);
    OnShowFailed();
}

void z_SecondMediationAdProvider::OnAdClosed() {
    isAdRunning = false;
    // Requested before the notification, so a listener that reacts to the close finds the next
    // load already asked for.
    LoadLastType();
    OnClosed();
}

void z_SecondMediationAdProvider::OnApplicationPause(bool paused) {
    package->OnApplicationPause(paused);
}
