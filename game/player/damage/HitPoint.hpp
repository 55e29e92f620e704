#pragma once

#include "engine/math/Vector.hpp"

namespace hit_point {

// Whether a hit point is the zero vector (no point given), by the engine's approximate equality.
inline bool IsZero(const engine::Vector3& point) {
    return point.x * point.x + point.y * point.y + point.z * point.z < 1e-10f;
}

}  // namespace hit_point
