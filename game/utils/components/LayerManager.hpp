#pragma once

#include <cstdint>

#include "game/utils/singletons/SimpleSingleton.hpp"

// The layer masks of the game's ray casts and overlap tests; content authors the values.
class LayerManager : public Kestrix::Utils::SimpleSingleton<LayerManager> {
public:
    int32_t interactPickupLayerMask = 0;
    int32_t disableHookLayerMask = 0;
    int32_t destructableLayerMask = 0;
    int32_t buildBlockerLayerMask = 0;
    int32_t buildBlockerCarpetLayerMask = 0;
    int32_t dovoLayerMask = 0;
    int32_t tutorialLimitsMaks = 0;
    int32_t buildLayerMask = 0;
    int32_t damagableLayerMask = 0;
    int32_t bowArrowLayerMask = 0;
    int32_t buildTriggerMask = 0;
    int32_t fishingCheckMask = 0;
    int32_t sharkObstacle = 0;
};
