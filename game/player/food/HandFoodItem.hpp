#pragma once

#include <cstdint>

#include "game/player/food/BaseFoodHandItem.hpp"

// A hand food view whose eating pose is set with it, one per kind of food on the player object.
class HandFoodItem final : public BaseFoodHandItem {
public:
    int32_t eatAnimType = 0;

    // The common begin step, then the arms eat with `eatAnimType`.
    void OnBeginEatAnimation() override;
};
