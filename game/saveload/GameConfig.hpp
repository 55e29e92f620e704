#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

#define STARTING_RESOURCES(X) \
    X(None, 0)                \
    X(Normal, 1)              \
    X(FastStart, 2)           \
    X(Infinity, 3)
DRIFTWOOD_ENUM(StartingResources, int32_t, STARTING_RESOURCES)
#undef STARTING_RESOURCES

#define SHARK_BEHAVIORS(X) \
    X(None, 0)             \
    X(Aggressive, 1)       \
    X(Normal, 2)           \
    X(RarelyAttacks, 3)    \
    X(Harmless, 4)
DRIFTWOOD_ENUM(SharkBehavior, int32_t, SHARK_BEHAVIORS)
#undef SHARK_BEHAVIORS

#define DAMAGE_ITEM_TYPES(X) \
    X(None, 0)               \
    X(Weak, 1)               \
    X(Normal, 2)             \
    X(Strong, 3)
DRIFTWOOD_ENUM(DamageItemType, int32_t, DAMAGE_ITEM_TYPES)
#undef DAMAGE_ITEM_TYPES

#define FLOATING_RESOURCES(X) \
    X(None, 0)                \
    X(Much, 1)                \
    X(Normal, 2)              \
    X(Rare, 3)
DRIFTWOOD_ENUM(FloatingResources, int32_t, FLOATING_RESOURCES)
#undef FLOATING_RESOURCES

// The options a world was created with; the new-world options complete the list.
struct GameConfig {
    ::StartingResources StartingResources = ::StartingResources::Normal;
    ::SharkBehavior SharkBehavior = ::SharkBehavior::Normal;
    bool HungryThirst = true;
    bool UnlockAllLevels = false;
    bool IsCreativeMode = false;
    ::DamageItemType DamageItemType = ::DamageItemType::Normal;  // tool wear
    ::FloatingResources FloatingResources = ::FloatingResources::Normal;
};
DRIFTWOOD_FIELDS(GameConfig, StartingResources, SharkBehavior, HungryThirst, UnlockAllLevels, IsCreativeMode,
                 DamageItemType, FloatingResources)
