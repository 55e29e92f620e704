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

// The options a world was created with; the new-world options complete the list.
struct GameConfig {
    ::StartingResources StartingResources = ::StartingResources::Normal;
    ::SharkBehavior SharkBehavior = ::SharkBehavior::Normal;
    bool HungryThirst = true;
    bool UnlockAllLevels = false;
    bool IsCreativeMode = false;
};
DRIFTWOOD_FIELDS(GameConfig, StartingResources, SharkBehavior, HungryThirst, UnlockAllLevels, IsCreativeMode)
