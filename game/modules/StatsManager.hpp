#pragma once

#include "engine/tasks/Task.hpp"

// The statistics counters; they start empty until the statistics themselves arrive.
class StatsManager {
public:
    static engine::Task<> Init() { co_return; }
};
