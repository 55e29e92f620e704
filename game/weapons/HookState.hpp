#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

#define HOOK_STATES(X) \
    X(None, 0)         \
    X(Idle, 1)         \
    X(Swing, 2)        \
    X(PreThrow, 3)     \
    X(Throw, 4)        \
    X(PostThrow, 5)    \
    X(RopePull, 6)     \
    X(Die, 7)          \
    X(WelcomeTradeDovo, 8)
DRIFTWOOD_ENUM(HookState, int32_t, HOOK_STATES)
#undef HOOK_STATES
