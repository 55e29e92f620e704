/*
 * Pairs each action's name with its number in one macro list, from which DRIFTWOOD_ENUM defines
 * AddExpType over int32_t. The list macro is undefined afterwards so it does not reach includers.
 * CharacterStats::AddExp looks up an action's experience by this type.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The actions that grant experience.
#define ADD_EXP_TYPES(X)                     \
    X(None, 0)                               \
    X(HookedItem, 1)                         \
    X(PickupItem, 2)                         \
    X(CraftItem, 3)                          \
    X(BuildingItem, 4)                       \
    X(TutorialStage_Crafthammer, 5)          \
    X(TutorialStage_FloorCreated, 6)         \
    X(TutorialStage_WatermakerBuild, 7)      \
    X(TutorialStage_WatermakerDrinkWater, 8) \
    X(ItemGrowed, 9)                         \
    X(Restore_Health_1Point, 10)             \
    X(Restore_Food_1Point, 11)               \
    X(Restore_Water_1Point, 12)              \
    X(SharkKill, 13)                         \
    X(SharkDistillation, 14)                 \
    X(WaterPickupItem, 15)
DRIFTWOOD_ENUM(AddExpType, int32_t, ADD_EXP_TYPES)
#undef ADD_EXP_TYPES
