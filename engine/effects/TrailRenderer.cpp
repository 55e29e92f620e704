/*
 * Records where a moving object has been as timestamped points, and derives the trail's bounds
 * from them.
 */
#include "engine/effects/TrailRenderer.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/math/VectorMath.hpp"

namespace engine {

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const Point& point : points_) positions.push_back(point.position);
    return positions;
}

void TrailRenderer::LateUpdate() {
    const float now = CurrentTime().time();
    // Expiry runs before the emitting check, so a trail that has stopped emitting still shrinks
    // away.
    std::erase_if(points_, [&](const Point& p) { return now - p.bornAt > time_; });
    if (!emitting_) return;
    const Vector3 position = transform().position();
    // Once all points have expired, the current position is added whatever the distance, so an
    // emitting object at rest keeps a point.
    if (points_.empty() || Distance(points_.back().position, position) >= minVertexDistance_)
        points_.push_back({position, now});
}

Bounds TrailRenderer::bounds() const {
    const float width = MaxWidth();
    return PointBounds(GetPositions(), width, transform().position());
}

}  // namespace engine
