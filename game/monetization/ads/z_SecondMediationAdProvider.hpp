#pragma once

#include <memory>
#include <string>

#include "engine/services/ads/AdPackages.hpp"
#include "game/monetization/ads/z_AdsIds.hpp"
#include "game/monetization/ads/z_BaseAdProvider.hpp"

// The provider over the second mediation package: started with its app key, it asks for a new ad
// of the latest type after every shown or closed ad.
class z_SecondMediationAdProvider : public z_BaseAdProvider {
public:
    // How long a show waits for an interstitial to load, in game seconds, and how often it looks.
    static constexpr float kInterstitialLoadBudget = 10.0f;
    static constexpr float kInterstitialLoadPoll = 0.05f;

    z_SecondMediationAdsIds androidIds;
    z_SecondMediationAdsIds iosIds;
    z_AdType lastAdType = z_AdType::None;
    bool isAdRunning = false;
    float timer = 0.0f;
    float timeToResetIsAdRunning = 300.0f;
    std::unique_ptr<engine::services::ads::SecondMediationPackage> package =
        engine::services::ads::MakeLocalSecondMediationPackage();

    void Initialize() override;
    bool IsAdLoaded(z_AdType type) const override;
    engine::Task<> ShowAsync(z_AdType type) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    engine::Task<> ShowInterstitialWhenLoaded();
    void LoadLastType();
    void OnAdShowFailed(const std::string& error);
    void OnAdClosed();
};
