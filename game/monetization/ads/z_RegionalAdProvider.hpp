#pragma once

#include <memory>
#include <string>

#include "engine/services/ads/AdPackages.hpp"
#include "game/monetization/ads/z_AdsIds.hpp"
#include "game/monetization/ads/z_BaseAdProvider.hpp"

// The provider over the regional ad network: it holds at most one loaded ad per type, loads the
// first ones `delayBeforeLoadFirstAd` seconds after its start and replaces each ad after use.
class z_RegionalAdProvider : public z_BaseAdProvider {
public:
    z_RegionalAdsIds androidIds;
    z_RegionalAdsIds iosIds;
    std::shared_ptr<engine::services::ads::RegionalAdLoader> rewardedAdLoader;
    std::shared_ptr<engine::services::ads::RegionalAdLoader> interstitialAdLoader;
    std::shared_ptr<engine::services::ads::RegionalAd> rewardedAd;
    std::shared_ptr<engine::services::ads::RegionalAd> interstitialAd;
    float delayBeforeLoadFirstAd = 60.0f;
    z_AdType lastAdType = z_AdType::None;
    bool isAdRunning = false;
    float timer = 0.0f;
    float timeToResetIsAdRunning = 180.0f;
    std::unique_ptr<engine::services::ads::RegionalAdNetwork> network =
        engine::services::ads::MakeLocalRegionalAdNetwork();

    void Initialize() override;
    bool IsAdLoaded(z_AdType type) const override;
    engine::Task<> ShowAsync(z_AdType type) override;
    void RequestAd(z_AdType type);

protected:
    void OnDestroy() override;

private:
    engine::Task<> StartSequence();
    void OnShowed();
    void OnFailedShow(const std::string& error);
    void OnAdDismissed();
    void OnAdRewarded();
    // Destroys and drops the held ad of the latest shown type and asks for the next one.
    void ReplaceLastAd();
};
