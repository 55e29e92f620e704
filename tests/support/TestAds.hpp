#pragma once

#include <functional>
#include <string>

#include "engine/core/App.hpp"
#include "game/monetization/z_AdManager.hpp"

namespace testing_support {

// A provider whose shown ad is answered at once by `watch`: true pays the reward, false closes it.
class ScriptedAdProvider : public z_BaseAdProvider {
public:
    std::function<bool()> watch = [] { return true; };
    bool loaded = true;
    int shows = 0;

    void Initialize() override { OnInitialized(); }
    bool IsAdLoaded(z_AdType) const override { return loaded; }
    engine::Task<> ShowAsync(z_AdType type) override;
};

struct ReadyAds {
    z_AdManager& manager;
    ScriptedAdProvider& provider;
};

// An initialised ad manager on a new object "Ads" over one scripted provider "Scripted"; it saves
// nothing before its ads.
ReadyAds MakeReadyAds();

// A rewarded placement of the name that ignores timeouts.
z_AdPlacementRef RewardedPlacement(const std::string& name);

// Steps frames until the ad on screen has been answered.
void StepWhileAdShows(engine::App& app);

}  // namespace testing_support
