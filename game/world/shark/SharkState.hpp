/*
 * Names the shark's movement states with fixed integer values, which the step code compares to
 * choose how the shark swims.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane::AI {

#define SHARK_STATES(X) \
    X(None, 0)          \
    X(SwimForward, 1)   \
    X(SwimLeft, 2)      \
    X(SwimRight, 3)     \
    X(SwimToPlayer, 4)  \
    X(SwimToDovo, 5)    \
    X(SwimToBite, 6)    \
    X(AttackBite, 7)
DRIFTWOOD_ENUM(SharkState, int32_t, SHARK_STATES)
#undef SHARK_STATES

}  // namespace Torvane::AI
