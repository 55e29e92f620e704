#pragma once

#include "engine/math/Vector.hpp"

namespace Torvane::Island {

// Where a ray from `origin` straight down within `distance` meets something; `origin` when it
// meets nothing.
engine::Vector3 GroundBelow(const engine::Vector3& origin, float distance);

}  // namespace Torvane::Island
