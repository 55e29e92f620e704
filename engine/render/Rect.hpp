/*
 * A plain rectangle value with derived edges and a half-open hit test.
 */
#pragma once

#include "engine/math/Vector.hpp"

namespace engine {

// An axis-aligned rectangle: x and y are its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The maximum edges are outside, so touching rectangles never both claim a point: with x 0 and
    // width 10, 0 is in and 10 is out.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
