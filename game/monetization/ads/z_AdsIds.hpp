#pragma once

#include <string>

#include "engine/core/App.hpp"

// The second mediation network's configuration; the provider reads only the app key.
struct z_SecondMediationAdsIds {
    std::string appKey;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    std::string interstitialAdPlacementName;
};

// The regional network's ad units; the banner's is configuration only.
struct z_RegionalAdsIds {
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
};

// The Android ids on Android, the iOS ids on every other platform.
template <class Ids>
const Ids& IdsForThisPlatform(const Ids& android, const Ids& ios) {
    return engine::App::Current().application().platform == engine::RuntimePlatform::Android ? android : ios;
}
