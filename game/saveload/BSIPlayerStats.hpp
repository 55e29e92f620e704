#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"
#include "game/player/stats/LearnedDrafts.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/saveload/Vector3Record.hpp"

// A player's saved statistics and place; everything 0, false or null when made.
struct BSIPlayerStats : BaseSavingItem {
    Vector3Record playerSpawnPoint;
    Vector3Record playerRotation;  // Euler degrees
    float currentHealth = 0.0f;
    float currentFood = 0.0f;
    float currentWater = 0.0f;
    int32_t lvl = 0;
    float currentExp = 0.0f;
    float currentStamina = 0.0f;
    Torvane::LearnedDrafts learnedDrafts;  // shared with the statistics it was written from
    bool completeTutorialSailman = false;
};
DRIFTWOOD_FIELDS(BSIPlayerStats, playerSpawnPoint, playerRotation, currentHealth, currentFood, currentWater,
                 lvl, currentExp, currentStamina, learnedDrafts, completeTutorialSailman)
