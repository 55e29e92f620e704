#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/monetization/ads/z_AdTimeout.hpp"
#include "game/monetization/ads/z_BaseAdProvider.hpp"
#include "game/utils/singletons/z_InitializedSingleton.hpp"

class z_MediationAdProvider;

// The ad service: decides whether a placement may show now, asks its child providers in priority
// order for a loaded ad, saves the world and pauses the weather and all sound around the ad, and
// answers the caller's callback. Only rewarded placements are shown; the caller pays the reward.
class z_AdManager : public z_InitializedSingleton<z_AdManager> {
public:
    using Callback = std::function<void(bool)>;

    // How long the consent flow may hold the start-up, in game seconds.
    static constexpr float kConsentTimeout = 60.0f;
    // The wait after a show in which a late reward still counts.
    static constexpr float kAfterShowWait = 0.1f;

    bool saveGameBeforeShowAds = true;
    std::map<z_AdType, z_AdTimeout> timeoutPerAdType;
    std::map<const z_AdPlacement*, z_AdTimeout> timeoutPerPlacement;
    engine::Ref<z_MediationAdProvider> mediationAdProvider;
    std::vector<engine::Ref<z_BaseAdProvider>> providers;
    bool playerRewarded = false;
    z_AdPlacementRef lastUsedPlacement;
    engine::Ref<z_BaseAdProvider> lastUsedProvider;

    bool isAnyAdShowing() const { return isAnyAdShowing_; }

    // Answers through the callback, at once for a refusal, on a later frame after a show. A request
    // while an ad is on screen is answered false at once and reports nothing.
    void TryShow(const z_AdPlacementRef& placement, Callback callback);
    bool IsAdLoaded(const z_AdPlacement& placement) const;
    bool IsAdReadyToShow(const z_AdPlacement& placement);
    bool IsPlacementAvailable(const z_AdPlacement& placement) const;
    static bool CanShowAdsForThisPlayer(z_AdType type) { return type == z_AdType::RewardedVideo; }
    z_AdTimeout& GetTimeout(const z_AdPlacement& placement);
    z_AdTimeout& GetTimeout(z_AdType type);
    void ResetAllTimeouts();

    // Orders the providers by priority, keeping the hierarchy order among equals.
    void SortProviders();

protected:
    engine::Task<> InitInternal() override;

private:
    static engine::Task<> Show(engine::Ref<z_AdManager> self, z_AdPlacementRef placement,
                               engine::Ref<z_BaseAdProvider> provider, Callback callback);
    void Refuse(const Callback& callback, z_AdAction action, const z_AdPlacement& placement) const;
    void Report(z_AdAction action, const z_AdPlacement& placement) const;
    void SetPaused(bool paused);
    void AttachHandlers(z_BaseAdProvider& provider);

    bool isAnyAdShowing_ = false;
};
