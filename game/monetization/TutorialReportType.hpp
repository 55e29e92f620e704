/*
 * Defines the tutorial's report types from a single list that pairs each name with its number, so
 * the two cannot drift apart; the list macro is dropped once the enumeration is made.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane {

// The tutorial's analytics vocabulary: what a stage asks for.
#define TUTORIAL_REPORT_TYPES(X)      \
    X(Begin, 0)                       \
    X(SharkMeeted, 1)                 \
    X(GainMaterialHammer, 2)          \
    X(CraftRopes, 3)                  \
    X(CraftHammer, 4)                 \
    X(GainPlanksSeaweed, 5)           \
    X(GainRopes, 6)                   \
    X(BuildingWindowOpened, 7)        \
    X(FloorCreated, 8)                \
    X(GainedWaterMakerMaterial, 9)    \
    X(WatermakerBuilded, 10)          \
    X(WatermakerFilled, 11)           \
    X(WatermakerMaterialOnHotbar, 12) \
    X(WatermakerGainedCupWood, 13)    \
    X(WatermakerAwaitWater, 14)       \
    X(WatermakerDrinkedWater, 15)     \
    X(FireplaceBuilded, 16)           \
    X(FishingRodCrafted, 17)          \
    X(FishingRodOnHotbar, 18)         \
    X(FishCaptured, 19)               \
    X(WatermakerCollectForCraft, 20)  \
    X(WatermakerCraftCupBucket, 21)   \
    X(FishFryed, 22)
// The numbers are written out, 0 to 22 without gaps, so reordering the lines changes no value. A
// new entry takes the next free number, 23, to leave the others unchanged.
DRIFTWOOD_ENUM(TutorialReportType, int32_t, TUTORIAL_REPORT_TYPES)
#undef TUTORIAL_REPORT_TYPES

}  // namespace Torvane
