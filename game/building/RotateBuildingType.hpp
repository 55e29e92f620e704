#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane::Building {

// How the builder turns a preview: fixed steps about the vertical, or freely about one axis.
#define TORVANE_ROTATE_BUILDING_TYPES(X) \
    X(None, 0) X(Only90, 1) X(Only45, 2) X(Only180, 3) X(FreeY, 4) X(FreeX, 5) X(FreeZ, 6)
DRIFTWOOD_ENUM(RotateBuildingType, int32_t, TORVANE_ROTATE_BUILDING_TYPES)
#undef TORVANE_ROTATE_BUILDING_TYPES

}  // namespace Torvane::Building
