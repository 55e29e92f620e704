#pragma once

#include "engine/math/Rounding.hpp"

namespace Torvane::Building::snapping {

// The multiple of the step nearest to the value, halves to the even multiple; a step of 0 leaves
// the value.
inline float SnapToStep(float value, float step) {
    if (step == 0.0f) return value;
    return step * static_cast<float>(engine::RoundToEven(value / step));
}

}  // namespace Torvane::Building::snapping
