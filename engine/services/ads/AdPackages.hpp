#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"

// The calls and notifications of the three ad network packages the game can carry. Only local
// packages over the test ad implement them here: no ad network is reached.
namespace engine::services::ads {

enum class MediationAdType { Interstitial, Rewarded };

#define MEDIATION_ERROR_CODES(X) \
    X(Unknown, 0)                \
    X(NoFill, 1)                 \
    X(NetworkError, 2)           \
    X(InternalError, 3)
DRIFTWOOD_ENUM(MediationErrorCode, int32_t, MEDIATION_ERROR_CODES)
#undef MEDIATION_ERROR_CODES

// The mediation package's ad manager, built by its consent flow.
class MediationAdManager {
public:
    virtual ~MediationAdManager() = default;
    virtual bool IsReady(MediationAdType type) const = 0;
    virtual void Show(MediationAdType type) = 0;
    virtual void SetReturnAdsEnabled(bool enabled) = 0;
    virtual void SkipNextReturnAd() = 0;

    Event<> interstitialClosed;
    Event<const std::string&> interstitialFailedToShow;
    Event<MediationErrorCode> rewardedFailedToLoad;
    Event<> rewardedCompleted;
    Event<> rewardedClosed;
    Event<> returnAdShown;
    Event<const std::string&> returnAdFailedToShow;
};

// The mediation package with a consent flow.
class MediationPackage {
public:
    using Initialized = std::function<void(bool success, const std::string& error)>;
    virtual ~MediationPackage() = default;
    virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
    // `initialized` is called once, when the package's start-up has finished.
    virtual std::shared_ptr<MediationAdManager> BuildAdManager(Initialized initialized) = 0;
};

// The second mediation package.
class SecondMediationPackage {
public:
    virtual ~SecondMediationPackage() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Event<> initializationCompleted;
    Event<> interstitialReady;
    Event<const std::string&> interstitialLoadFailed;
    Event<> interstitialOpened;
    Event<> interstitialShowSucceeded;
    Event<const std::string&> interstitialShowFailed;
    Event<> interstitialClosed;
    Event<> rewardedClosed;
    Event<> rewardedAvailable;
    Event<> rewardedUnavailable;
    Event<const std::string&> rewardedShowFailed;
    Event<> rewarded;
};

enum class RegionalAdKind { Rewarded, Interstitial };

// One loaded ad of the regional network; an interstitial raises `shown`, a rewarded ad `rewarded`.
class RegionalAd {
public:
    virtual ~RegionalAd() = default;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    Event<> shown;
    Event<const std::string&> failedToShow;
    Event<> rewarded;
    Event<> dismissed;
};

// The regional network's loader of one ad kind.
class RegionalAdLoader {
public:
    virtual ~RegionalAdLoader() = default;
    virtual void Load(const std::string& adUnitId) = 0;

    Event<const std::shared_ptr<RegionalAd>&> loaded;
    Event<const std::string&> failedToLoad;
};

class RegionalAdNetwork {
public:
    virtual ~RegionalAdNetwork() = default;
    virtual std::shared_ptr<RegionalAdLoader> CreateLoader(RegionalAdKind kind) = 0;
};

// The local packages: their ads are the test ad, loaded exactly when the test ad has ads.
std::unique_ptr<MediationPackage> MakeLocalMediationPackage();
std::unique_ptr<SecondMediationPackage> MakeLocalSecondMediationPackage();
std::unique_ptr<RegionalAdNetwork> MakeLocalRegionalAdNetwork();

}  // namespace engine::services::ads
