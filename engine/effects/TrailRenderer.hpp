#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/StrokeRenderer.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// A trail behind a moving object: while emitting, after every LateUpdate the object's world
// position joins the trail when it lies at least the minimum vertex distance from the newest point;
// points older than `time` seconds drop off.
class TrailRenderer : public StrokeRenderer {
public:
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

    // The trail's points, oldest first, in world space.
    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    std::vector<Vector3> GetPositions() const;
    // Removes every point.
    void Clear() { points_.clear(); }

    Bounds bounds() const override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float bornAt;
    };

    std::vector<Point> points_;
    float time_ = 5.0f;
    bool emitting_ = true;
    float minVertexDistance_ = 0.1f;
};

}  // namespace engine
