#pragma once

#include <memory>
#include <string>

#include "engine/services/ads/AdPackages.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/monetization/ads/z_BaseAdProvider.hpp"

// The provider over the mediation package, whose consent flow builds the package's ad manager
// before any provider starts. Its rewarded ads raise no onShown; app-return ads are reported only.
class z_MediationAdProvider : public z_BaseAdProvider {
public:
    static constexpr const char* kTestDeviceId = "5F0C8E2A9B7D4C13A6E1F02B8D9C7A44";

    std::shared_ptr<engine::services::ads::MediationAdManager> manager;
    z_AdPlacementRef returnAdPlacement;
    bool isAdRunning = false;
    float timer = 0.0f;
    float timeToResetIsAdRunning = 300.0f;
    // The package; the local one unless a test scripts its own before the start-up.
    std::unique_ptr<engine::services::ads::MediationPackage> package =
        engine::services::ads::MakeLocalMediationPackage();

    engine::Task<> StartConsentFlow();
    void SkipNextAppReturnAds();

    void Initialize() override { OnInitialized(); }
    bool IsAdLoaded(z_AdType type) const override;
    engine::Task<> ShowAsync(z_AdType type) override;

    void OnInterstitialAdClosed();
    void OnInterstitialAdFailedToShow(const std::string& error);
    void OnRewardedAdFailedToLoad(engine::services::ads::MediationErrorCode error);
    void OnRewardedAdCompleted();
    void OnRewardedAdClosed();
    void OnAppReturnAdShown();
    void OnAppReturnAdFailedToShow(const std::string& error);
};
