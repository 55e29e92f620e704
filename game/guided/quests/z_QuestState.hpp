#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The state of a quest or of one of its tasks.
#define QUEST_STATES(X)  \
    X(NotActive, 0)      \
    X(WaitForTrigger, 1) \
    X(Active, 2)         \
    X(Completed, 3)
DRIFTWOOD_ENUM(z_QuestState, int32_t, QUEST_STATES)
