#pragma once

#include "game/utils/singletons/z_SimpleSingleton.hpp"

// Lets the remote variables "ad.provider.<object name>.priority" reorder the ad manager's
// providers.
class z_AdProviderApplyRemoteConfig : public z_SimpleSingleton<z_AdProviderApplyRemoteConfig> {
public:
    static void Init();
};
