#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A trail behind a moving object: while emitting, after every LateUpdate the object's world
// position joins the trail when it lies at least the minimum vertex distance from the newest point;
// points older than `time` seconds drop off.
class TrailRenderer : public Renderer {
public:
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }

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
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = color::white;
    Color endColor_ = color::white;
};

}  // namespace engine
