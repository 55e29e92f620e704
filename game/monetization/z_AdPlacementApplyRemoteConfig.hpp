#pragma once

// Applies the ad-placement remote variables to each placement; there are no placements yet.
class z_AdPlacementApplyRemoteConfig {
public:
    static void Init() {}
};
