#pragma once

#include <cstdint>

// The state of a quest or of one of its tasks.
enum class z_QuestState : int32_t { NotActive = 0, WaitForTrigger = 1, Active = 2, Completed = 3 };
