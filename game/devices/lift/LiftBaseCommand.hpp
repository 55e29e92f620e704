#pragma once

#include <cstdint>

namespace Torvane::Building {

// What a use point on the platform asks of its lift.
enum class LiftBaseCommand : int32_t { None = 0, MoveDown = 1, Stop = 2, MoveUp = 3 };

}  // namespace Torvane::Building
