#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"

// The short summary of a save slot that the slot list shows without reading the world.
struct SavingMetaData {
    bool isCreative = false;
    int32_t playerLevel = 0;  // the host's level
    float playedTime = 0.0f;  // seconds
    int32_t daysGone = 0;
    bool friendlyFire = false;
    bool hungerThirst = false;
    bool endlessResources = false;
    int32_t floorLastId = 0;

    // Nothing worth showing: never played and no piece ever built.
    bool IsEmpty() const { return playedTime <= 0.0f && floorLastId < 1; }
};
DRIFTWOOD_FIELDS(SavingMetaData, isCreative, playerLevel, playedTime, daysGone, friendlyFire, hungerThirst,
                 endlessResources, floorLastId)
