#pragma once

#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/physics/Bounds.hpp"

namespace props_grid {

// The most points a grid may have; a finer spacing is refused.
inline constexpr size_t kMaxPoints = 100000;
inline constexpr float kSpawnHeight = 1.0f;

// Points at height 1 from the area's low corner, `sizeX` and `sizeZ` apart, ceil(2e / size) per
// axis, leaving out those over the raft's box (tested across x and z only, since the box is flat).
// A spacing that is not positive, or one that gives more than kMaxPoints, gives none and logs.
std::vector<engine::Vector3> FreePoints(const engine::Bounds& area, const engine::Bounds& raft, float sizeX,
                                        float sizeZ);

}  // namespace props_grid
