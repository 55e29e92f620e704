#pragma once

#include "engine/core/Component.hpp"

// The player's animation driver, as far as resuming play resets it.
class ArmsAnimator : public engine::Behaviour {
public:
    bool EatAnimNow = false;
    bool canTake = false;
    bool canUse = false;
    bool BlockChangeActiveItem = false;

    void ResetParams() {
        EatAnimNow = false;
        canTake = true;
        canUse = true;
        BlockChangeActiveItem = false;
    }
};
