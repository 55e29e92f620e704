/*
 * Holds the points of a line and works out the box around them. The point count is set first; the
 * setters then write only within it, and bounds() moves local points to world space before
 * PointBounds encloses them.
 */
#include "engine/effects/LineRenderer.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void LineRenderer::SetPositionCount(int32_t count) {
    if (count < 0) {
        LogError("Line point count cannot be negative: " + std::to_string(count), this);
        return;
    }
    // Points that remain keep their positions, and added ones start at zero.
    positions_.resize(static_cast<size_t>(count), Vector3{0.0f});
}

bool LineRenderer::CheckIndex(int32_t index) const {
    if (index >= 0 && index < positionCount()) return true;
    LogError("Line point " + std::to_string(index) + " is outside the " + std::to_string(positionCount()) +
                 " points",
             this);
    return false;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    return CheckIndex(index) ? positions_[static_cast<size_t>(index)] : Vector3{0.0f};
}

void LineRenderer::SetPosition(int32_t index, const Vector3& position) {
    if (CheckIndex(index)) positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // The point count does not change: three positions given to a line of five replace the first
    // three, and surplus ones are ignored.
    const size_t count = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), count, positions_.begin());
}

Bounds LineRenderer::bounds() const {
    // Works on a copy, so the stored points stay in their own space.
    std::vector<Vector3> world = positions_;
    if (!useWorldSpace_)
        for (Vector3& point : world) point = transform().TransformPoint(point);
    const float width = MaxWidth();
    return PointBounds(world, width, transform().position());
}

Bounds PointBounds(const std::vector<Vector3>& points, float width, const Vector3& fallback) {
    // Without points there is no first one to start from, so the result is a box without size at
    // the fallback.
    if (points.empty()) return Bounds{fallback, Vector3{0.0f}};
    Vector3 min = points.front();
    Vector3 max = points.front();
    for (const Vector3& p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Bounds box = Bounds::FromMinMax(min, max);
    box.Expand(width);
    return box;
}

}  // namespace engine
