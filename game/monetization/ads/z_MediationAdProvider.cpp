/*
 * Drives the package's ad manager and translates its callbacks into provider notifications.
 * StartConsentFlow creates the manager and hooks up the callbacks; without a manager IsAdLoaded
 * answers false. ShowAsync sets `isAdRunning`, starts the ad and waits until a callback clears the
 * flag or the guard timer runs out. Return ads take a separate path: their callbacks go straight
 * to analytics and leave the flag alone.
 */
#include "game/monetization/ads/z_MediationAdProvider.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/monetization/z_Analytics.hpp"

using engine::services::ads::MediationAdType;

engine::Task<> z_MediationAdProvider::StartConsentFlow() {
    package->SetTestDeviceIds({kTestDeviceId});
    // Owned by the callback and the wait together, so it stays valid whichever of them lasts
    // longer.
    auto finished = std::make_shared<bool>(false);
    manager = package->BuildAdManager([finished](bool, const std::string&) { *finished = true; });
    const engine::Ref<z_MediationAdProvider> self(*this);
    co_await engine::WaitUntil([finished] { return *finished; });
    // The provider may have been destroyed during the consent wait, and its members must not be
    // touched then.
    if (!self || !manager) co_return;
    manager->interstitialClosed.Subscribe(this, &z_MediationAdProvider::OnInterstitialAdClosed);
    manager->interstitialFailedToShow.Subscribe(this, &z_MediationAdProvider::OnInterstitialAdFailedToShow);
    manager->rewardedFailedToLoad.Subscribe(this, &z_MediationAdProvider::OnRewardedAdFailedToLoad);
    manager->rewardedCompleted.Subscribe(this, &z_MediationAdProvider::OnRewardedAdCompleted);
    manager->rewardedClosed.Subscribe(this, &z_MediationAdProvider::OnRewardedAdClosed);
    // A missing or disabled placement turns return ads off in the package and leaves their two
    // events unsubscribed.
    const bool returnAds = returnAdPlacement && returnAdPlacement->enabled;
    manager->SetReturnAdsEnabled(returnAds);
    if (!returnAds) co_return;
    manager->returnAdShown.Subscribe(this, &z_MediationAdProvider::OnAppReturnAdShown);
    manager->returnAdFailedToShow.Subscribe(this, &z_MediationAdProvider::OnAppReturnAdFailedToShow);
}

void z_MediationAdProvider::SkipNextAppReturnAds() {
    if (manager) manager->SkipNextReturnAd();
}

bool z_MediationAdProvider::IsAdLoaded(z_AdType type) const {
    if (!manager) return false;
    if (type == z_AdType::Interstitial) return manager->IsReady(MediationAdType::Interstitial);
    if (type == z_AdType::RewardedVideo) return manager->IsReady(MediationAdType::Rewarded);
    return false;
}

engine::Task<> z_MediationAdProvider::ShowAsync(z_AdType type) {
    // Set before the ad starts: if a callback cleared the flag inside Show and it were set
    // afterwards, the wait would last until the timer ran out.
    isAdRunning = true;
    timer = static_cast<float>(engine::App::Current().time().realtimeSinceStartupAsDouble()) +
            timeToResetIsAdRunning;
    if (type == z_AdType::RewardedVideo && manager)
        manager->Show(MediationAdType::Rewarded);
    else if (type == z_AdType::Interstitial && manager)
        manager->Show(MediationAdType::Interstitial);
    else if (type != z_AdType::RewardedVideo && type != z_AdType::Interstitial)
        ThrowUnsupportedAdType(type);
    co_await WaitWhileAdRunning(engine::Ref<z_BaseAdProvider>(*this), isAdRunning, timer, false);
}

void z_MediationAdProvider::OnInterstitialAdClosed() {
    // An interstitial is reported as shown once it has closed; onClosed is not raised for it.
    isAdRunning = false;
    OnShown();
}

void z_MediationAdProvider::OnInterstitialAdFailedToShow(const std::string& error) {
    isAdRunning = false;
    engine::LogError("Interstitial ad failed to show: " + error, this);
    OnShowFailed();
}

void z_MediationAdProvider::OnRewardedAdFailedToLoad(engine::services::ads::MediationErrorCode error) {
    isAdRunning = false;
    engine::LogError(engine::EnumName(error), this);
    OnShowFailed();
}

void z_MediationAdProvider::OnRewardedAdCompleted() {
    isAdRunning = false;
    OnUserRewarded();
}

void z_MediationAdProvider::OnRewardedAdClosed() {
    // Ends the wait without a notification; an earned reward is reported by OnRewardedAdCompleted.
    isAdRunning = false;
}

void z_MediationAdProvider::OnAppReturnAdShown() {
    if (z_Analytics* analytics = z_Analytics::Instance())
        analytics->ReportAd(gameObject().name(), z_AdAction::Showed, returnAdPlacement.get());
}

void z_MediationAdProvider::OnAppReturnAdFailedToShow(const std::string& error) {
    engine::LogError("Return ad failed to show: " + error, this);
    if (z_Analytics* analytics = z_Analytics::Instance())
        analytics->ReportAd(gameObject().name(), z_AdAction::FailedShow, returnAdPlacement.get());
}
