#pragma once

#include "engine/tasks/Task.hpp"

namespace z_TaskExtension {

// Awaits the task and logs its failure as an error instead of passing it on.
engine::Task<> IgnoreErrors(engine::Task<> task);

}  // namespace z_TaskExtension
