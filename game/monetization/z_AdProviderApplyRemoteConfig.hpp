#pragma once

// Applies the ad-provider priorities from the remote variables; there are no providers yet.
class z_AdProviderApplyRemoteConfig {
public:
    static void Init() {}
};
