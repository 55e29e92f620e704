#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/monetization/z_BaseAnalyticsTransport.hpp"

// One place in the game that may show an ad, a data asset shared by every holder of its name: its
// switch, the ad type asked of the providers and its timeouts.
struct z_AdPlacement {
    std::string name;
    bool enabled = true;
    z_AdType type = z_AdType::Interstitial;
    bool ignoreAllTimeouts = false;
    int32_t startTimeoutInSeconds = 0;
    int32_t timeoutInSeconds = 300;

    // Seconds until the placement's timeout has elapsed (negative after); 0 without an ad manager.
    float timeLeft() const;

    // The app's one placement of the name; `author` sets up a placement made on this call.
    static std::shared_ptr<z_AdPlacement> Asset(const std::string& name,
                                                const std::function<void(z_AdPlacement&)>& author = {});
};

using z_AdPlacementRef = std::shared_ptr<z_AdPlacement>;
