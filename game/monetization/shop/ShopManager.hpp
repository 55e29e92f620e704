#pragma once

#include <cstdint>

#include "game/utils/singletons/SimpleSingleton.hpp"

// The shop, as far as experience boosters reach the player's statistics.
class ShopManager : public Kestrix::Utils::SimpleSingleton<ShopManager> {
public:
    int32_t localExpMultiplier = 1;  // the active booster's factor, 1 without one

    // 1 when the world unlocks all levels or there is no shop, else the local booster's factor.
    static int32_t GetExpMultiplayer();
};
