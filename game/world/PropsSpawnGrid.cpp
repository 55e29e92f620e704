/*
 * Builds the free points by stepping through the area from its low corner and dropping those over
 * the raft. Spacing and point count are checked before the list is filled, so a refused grid gives
 * an empty one.
 */
#include "game/world/PropsSpawnGrid.hpp"

#include <cmath>
#include <string>

#include "engine/core/Log.hpp"

namespace props_grid {

namespace {

// A point exactly on the box's edge counts as over the raft.
bool OverRaft(const engine::Bounds& raft, const engine::Vector3& point) {
    return std::abs(point.x - raft.center.x) <= raft.extents.x &&
           std::abs(point.z - raft.center.z) <= raft.extents.z;
}

}  // namespace

std::vector<engine::Vector3> FreePoints(const engine::Bounds& area, const engine::Bounds& raft, float sizeX,
                                        float sizeZ) {
    // The negated comparison also refuses NaN, which a test for `<= 0` would let through.
    if (!(sizeX > 0.0f) || !(sizeZ > 0.0f)) {
        engine::LogError("The debris grid spacing must be above 0, not " + std::to_string(sizeX) + " by " +
                         std::to_string(sizeZ));
        return {};
    }
    // Extents are half sizes, hence the 2: an extent of 25 with spacing 10 gives 5 points, at 0 to
    // 40 from the low corner. Doubles let a huge product reach the limit check without integer
    // overflow.
    const double nx = std::ceil(2.0 * area.extents.x / sizeX);
    const double nz = std::ceil(2.0 * area.extents.z / sizeZ);
    if (nx * nz > static_cast<double>(kMaxPoints)) {
        engine::LogError("The debris grid spacing " + std::to_string(sizeX) + " by " + std::to_string(sizeZ) +
                         " gives more than " + std::to_string(kMaxPoints) + " points");
        return {};
    }
    std::vector<engine::Vector3> points;
    const engine::Vector3 low = area.center - area.extents;
    for (int i = 0; i < static_cast<int>(nx); ++i) {
        for (int j = 0; j < static_cast<int>(nz); ++j) {
            const engine::Vector3 point{low.x + sizeX * static_cast<float>(i), kSpawnHeight,
                                        low.z + sizeZ * static_cast<float>(j)};
            if (!OverRaft(raft, point)) points.push_back(point);
        }
    }
    return points;
}

}  // namespace props_grid
