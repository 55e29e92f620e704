/*
 * Holds the tutorial's progress as one flat record, with a stage number, its timer and a flag per
 * awaited step.
 */
#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"
#include "game/saveload/SavingBuildableItem.hpp"

// The tutorial's saved progress: no stage running and every step still awaited when made.
struct BSITutorialData : BaseSavingItem {
    // -1 stands for no stage, which keeps 0 distinct from it.
    int32_t tutorialStage = -1;
    float tutorialStageTimer = 0.0f;
    // These flags start true because true means still waiting; a false default would make a new
    // game look as if the step were done.
    bool floorWaitBuilding = true;
    bool watermakerWaitBuilding = true;
    bool watermakerWaitCup = true;
    bool watermakerWaitWood = true;
    bool watermakerWaitWater = true;
    bool watermakerWaitWaterDone = true;
    bool waitWhileFirePlaceStartWork = true;
    bool waitFirePlaceBuild = true;
    bool watermakerWaitWhileDrinkWater = true;
};
DRIFTWOOD_FIELDS(BSITutorialData, tutorialStage, tutorialStageTimer, floorWaitBuilding,
                 watermakerWaitBuilding, watermakerWaitCup, watermakerWaitWood, watermakerWaitWater,
                 watermakerWaitWaterDone, waitWhileFirePlaceStartWork, waitFirePlaceBuild,
                 watermakerWaitWhileDrinkWater)
