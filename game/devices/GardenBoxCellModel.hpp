/*
 * Describes one garden cell as a plain record, with two numbered enums for the plant and its
 * growth and a field list for the serializer.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

#define GARDEN_CELL_TYPES(X) \
    X(None, 0)               \
    X(Carrot, 1)             \
    X(Cabbage, 2)            \
    X(Potato, 3)             \
    X(Pumpkin, 4)            \
    X(Wheat, 5)
DRIFTWOOD_ENUM(GardenCellType, int32_t, GARDEN_CELL_TYPES)
#undef GARDEN_CELL_TYPES

#define GARDEN_CELL_STAGES(X) \
    X(None, 0)                \
    X(Stage0, 1)              \
    X(Stage1, 2)              \
    X(Stage2, 3)              \
    X(StageFinish, 4)
DRIFTWOOD_ENUM(GardenCellStageGrowing, int32_t, GARDEN_CELL_STAGES)
#undef GARDEN_CELL_STAGES

// One cell of a garden bed: what grows there and how far.
struct GardenBoxCellModel {
    GardenCellType gardenCellType = GardenCellType::None;
    // Stage0 has the number 1 because 0 means None, so the number is one above the stage's name.
    GardenCellStageGrowing stageGrowing = GardenCellStageGrowing::None;
    bool init = false;
    bool hasSeeds = false;
    float totalTimer = 0.0f;
    float countDownTimer = 0.0f;
};
// A field added to the struct must be named here too, or the list leaves it out.
DRIFTWOOD_FIELDS(GardenBoxCellModel, gardenCellType, stageGrowing, init, hasSeeds, totalTimer, countDownTimer)
