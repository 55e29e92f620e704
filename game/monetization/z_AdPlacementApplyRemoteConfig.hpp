#pragma once

#include <vector>

#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"

// Lets the remote variables "ad.placement.<name>.<field>" tune the listed placements; an absent or
// unreadable variable keeps the placement's value.
class z_AdPlacementApplyRemoteConfig : public z_SimpleSingleton<z_AdPlacementApplyRemoteConfig> {
public:
    std::vector<z_AdPlacementRef> placements;

    static void Init();
    void Apply() const;
};
