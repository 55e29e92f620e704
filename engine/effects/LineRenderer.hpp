#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/StrokeRenderer.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// A line through a list of points, in world space or in its object's space, with widths and colours
// that run from its start to its end. The material is the renderer's.
class LineRenderer : public StrokeRenderer {
public:
    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // New points are at the origin; a negative count is a logged error.
    void SetPositionCount(int32_t count);
    // An index outside the points is a logged error (and reads the origin).
    Vector3 GetPosition(int32_t index) const;
    void SetPosition(int32_t index, const Vector3& position);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // Sets the first points from `positions`, as many as both have; the point count stays.
    void SetPositions(const std::vector<Vector3>& positions);

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool worldSpace) { useWorldSpace_ = worldSpace; }

    // The points in world space, widened by half the largest width.
    Bounds bounds() const override;

private:
    bool CheckIndex(int32_t index) const;

    std::vector<Vector3> positions_{Vector3{0.0f}, Vector3{0.0f, 0.0f, 1.0f}};
    bool useWorldSpace_ = true;
};

// The box around world points widened by `width` in total; a point at `fallback` without points.
Bounds PointBounds(const std::vector<Vector3>& points, float width, const Vector3& fallback);

}  // namespace engine
