/*
 * Builds the outline of a partly swept rectangle. SweepOf picks the pivot, start angle and range;
 * RadialFillFan collects the angles where the outline bends, sorts them, and EdgeHit turns each
 * into a point on the rectangle's edge. Angles are in degrees, counted anticlockwise from the
 * right.
 */
#include "engine/gl/RadialFill.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine::gl {
namespace {

struct Sweep {
    Vector2 centre;
    float start = 0.0f;  // degrees, where a clockwise sweep begins
    float range = 360.0f;
};

Sweep SweepOf(const Rect& a, ui::FillMethod method, int origin) {
    // Wraps any origin into 0 to 3, negatives too: -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    const Vector2 mid = a.center();
    switch (method) {
        case ui::FillMethod::Radial90: {
            const Vector2 corners[4] = {
                {a.xMin(), a.yMin()}, {a.xMin(), a.yMax()}, {a.xMax(), a.yMax()}, {a.xMax(), a.yMin()}};
            const float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            return {corners[o], starts[o], 90.0f};
        }
        case ui::FillMethod::Radial180: {
            const Vector2 edges[4] = {
                {mid.x, a.yMin()}, {a.xMin(), mid.y}, {mid.x, a.yMax()}, {a.xMax(), mid.y}};
            const float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
            return {edges[o], starts[o], 180.0f};
        }
        default: {
            const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            return {mid, starts[o], 360.0f};
        }
    }
}

// Where a ray from `from` (inside or on the rectangle) at `degrees` leaves it.
Vector2 EdgeHit(const Rect& a, const Vector2& from, float degrees) {
    const Vector2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    // Takes the nearest side the ray is heading for. The thresholds matter for a pivot on a
    // corner: the cosine of 90 degrees comes out as a tiny nonzero number, which could otherwise
    // give a distance of zero and collapse the point onto the pivot.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (a.xMax() - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (a.xMin() - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (a.yMax() - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (a.yMin() - from.y) / d.y);
    return from + d * std::max(t, 0.0f);
}

}  // namespace

std::vector<Vector2> RadialFillFan(const Rect& area, ui::FillMethod method, int origin, bool clockwise,
                                   float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return {};
    const Sweep sweep = SweepOf(area, method, origin);
    // Degrees from the sweep's first edge, increasing along the sweep.
    const float end = amount * sweep.range;
    // An anticlockwise sweep begins at the far end of the same range: Radial90 at origin 0 runs
    // from 90 down to 0 clockwise, and from 0 up to 90 otherwise.
    const auto angleAt = [&](float along) {
        return clockwise ? sweep.start - along : sweep.start - sweep.range + along;
    };
    std::vector<float> stops{0.0f, end};
    const Vector2 corners[4] = {{area.xMin(), area.yMin()},
                                {area.xMin(), area.yMax()},
                                {area.xMax(), area.yMax()},
                                {area.xMax(), area.yMin()}};
    for (const Vector2& corner : corners) {
        const Vector2 to = corner - sweep.centre;
        // A Radial90 pivot is itself a corner and has no direction.
        if (glm::length(to) < 1e-6f) continue;
        const float degrees = std::atan2(to.y, to.x) * kRad2Deg;
        float along = clockwise ? sweep.start - degrees : degrees - (sweep.start - sweep.range);
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // Corners on the first or last edge are already there as stops. Half a clockwise Radial360
        // of a square from the bottom has stops 0, 45, 135 and 180.
        if (along > 0.0f && along < end) stops.push_back(along);
    }
    std::sort(stops.begin(), stops.end());
    std::vector<Vector2> fan{sweep.centre};
    for (const float along : stops) fan.push_back(EdgeHit(area, sweep.centre, angleAt(along)));
    return fan;
}

}  // namespace engine::gl
