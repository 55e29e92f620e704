#pragma once

#include <cstddef>
#include <cstdint>

namespace Torvane {

// An integer grid coordinate. It has no equality of its own: PointComparer compares points.
class Point {
public:
    Point(int32_t x, int32_t y) : x(x), y(y) {}

    int32_t x;
    int32_t y;
};

// Equality and hash of points by their coordinates; also the hasher and key comparer of
// unordered containers of points.
class PointComparer {
public:
    // Two missing points are equal; a missing and a present one are not.
    bool Equals(const Point* b1, const Point* b2) const;
    // x XOR y; throws std::invalid_argument for a missing point.
    int32_t GetHashCode(const Point* bx) const;

    bool operator()(const Point& b1, const Point& b2) const { return Equals(&b1, &b2); }
    size_t operator()(const Point& bx) const {
        return static_cast<size_t>(static_cast<uint32_t>(GetHashCode(&bx)));
    }
};

}  // namespace Torvane
