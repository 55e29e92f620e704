/*
 * Finds nearest points between points, segments, boxes and height fields, which the contact code
 * turns into touches. A convex shape is treated as a core (a point, a segment or a box) plus a
 * radius: core distances are worked out first, and ClosestPoint applies the radius afterwards. Box
 * work happens in the box's own frame, where clamping to the half extents gives the nearest point,
 * and results are turned back to world space. Height fields are measured against the ground's
 * slope under the point.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/ShapeDetail.hpp"
#include "engine/physics/TerrainData.hpp"

namespace engine::geometry {
namespace {

using detail::ClosestSegmentBox;
using detail::kParallel;
using detail::ToLocal;
using detail::ToWorld;

// Projects p onto the line and clamps to the ends. A segment of zero length gives t = 0, and so a,
// instead of a division by zero.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p, float* tOut = nullptr) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    if (tOut) *tOut = t;
    return a + ab * t;
}

// Closest points of segments p1q1 and p2q2.
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                           Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // The lengths here are squared. A segment at or below kParallel counts as a point, which keeps
    // the divisions by a and e further down away from zero.
    if (a <= kParallel && e <= kParallel) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kParallel) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kParallel) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have many closest pairs and a denom near zero, so s starts at 0
            // and t follows from it.
            s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the old s no longer fits and is worked out again for that end of
            // the second segment. With (0,0,0)-(4,0,0) and (6,1,0)-(6,3,0), t comes out as -0.5,
            // becomes 0, and s = 24/16 clamps to 1, giving (4,0,0) and (6,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

float BoxDistanceSq(const Vector3& local, const Vector3& h) {
    const Vector3 d = local - glm::clamp(local, -h, h);
    return glm::dot(d, d);
}

}  // namespace

namespace detail {

// The squared distance along the segment is a piecewise quadratic whose pieces change where the segment
// crosses a face plane.
float ClosestSegmentBox(const Vector3& p0, const Vector3& p1, const ConvexShape& box, Vector3& onSegment,
                        Vector3& onBox) {
    const Vector3 a = ToLocal(box, p0), d = glm::conjugate(box.rotation) * (p1 - p0);
    const Vector3& h = box.halfExtents;
    // Room for the two ends and at most two face planes on each of three axes, 8 in all.
    std::array<float, 8> breaks{0.0f, 1.0f};
    size_t count = 2;
    for (int i = 0; i < 3; ++i) {
        // An axis the segment hardly moves along crosses no plane, and dividing by its d[i] would
        // blow up.
        if (std::abs(d[i]) <= kParallel) continue;
        for (const float plane : {-h[i], h[i]}) {
            const float t = (plane - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) breaks[count++] = t;
        }
    }
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
    float bestT = 0.0f, best = BoxDistanceSq(a, h);
    auto consider = [&](float t) {
        const float value = BoxDistanceSq(a + d * t, h);
        if (value < best) {
            best = value;
            bestT = t;
        }
    };
    for (size_t k = 0; k + 1 < count; ++k) {
        const float t0 = breaks[k], t1 = breaks[k + 1];
        const float mid = 0.5f * (t0 + t1);
        // Between two breaks the same faces stay exceeded, so the midpoint tells which axes count.
        // Their squared excesses add up to qa*t^2 + qb*t + a constant, lowest at -qb / (2*qa). For
        // half extents of 1 and a segment from (-3,2,0) to (3,2,0), the first piece has qa = 36
        // and qb = -24, so t = 1/3 and the squared distance is 1.
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = a[i] + d[i] * mid;
            if (x > h[i]) {
                qa += d[i] * d[i];
                qb += 2.0f * d[i] * (a[i] - h[i]);
            } else if (x < -h[i]) {
                qa += d[i] * d[i];
                qb += 2.0f * d[i] * (a[i] + h[i]);
            }
        }
        consider(t1);
        // With qa at zero the distance is constant over the piece, and its end was already
        // considered.
        if (qa > 0.0f) consider(std::clamp(-qb / (2.0f * qa), t0, t1));
    }
    const Vector3 local = a + d * bestT;
    onSegment = ToWorld(box, local);
    onBox = ToWorld(box, glm::clamp(local, -h, h));
    return best;
}

}  // namespace detail

Vector3 ClosestPoint(const ConvexShape& shape, const Vector3& point) {
    Vector3 onCore = shape.a;
    switch (shape.core) {
        case Core::Point:
            break;
        case Core::Segment:
            onCore = ClosestOnSegment(shape.a, shape.b, point);
            break;
        case Core::Box:
            onCore = ToWorld(shape, glm::clamp(ToLocal(shape, point), -shape.halfExtents, shape.halfExtents));
            break;
    }
    const Vector3 delta = point - onCore;
    const float dist = glm::length(delta);
    // A point within the radius is returned as it is. This also catches a point lying on the core,
    // where dist is 0 and could not be divided by.
    return dist <= shape.radius ? point : onCore + delta * (shape.radius / dist);
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point) {
    if (!shape.isTerrain()) return ClosestPoint(shape.convex, point);
    float distance;
    Vector3 normal;
    // A point on or under the ground, or off the field, comes back unchanged.
    if (HeightFieldDistance(shape.terrain, point, distance, normal) && distance > 0.0f)
        return point - normal * distance;
    return point;
}

float ClosestCorePoints(const ConvexShape& a, const ConvexShape& b, Vector3& onA, Vector3& onB) {
    if (b.core == Core::Box) {
        // Two boxes get their centres, not their nearest points, so the result says nothing about
        // the gap between them. Box pairs that need a touch test go through BoxesOverlap instead.
        if (a.core == Core::Box) {
            onA = a.a;
            onB = b.a;
        } else {
            const Vector3 end = a.core == Core::Segment ? a.b : a.a;
            ClosestSegmentBox(a.a, end, b, onA, onB);
        }
    } else if (a.core == Core::Box) {
        return ClosestCorePoints(b, a, onB, onA);
    } else {
        const Vector3 endA = a.core == Core::Segment ? a.b : a.a;
        const Vector3 endB = b.core == Core::Segment ? b.b : b.a;
        ClosestSegmentSegment(a.a, endA, b.a, endB, onA, onB);
    }
    const Vector3 d = onA - onB;
    return glm::dot(d, d);
}

bool HeightFieldDistance(const HeightField& field, const Vector3& point, float& distance, Vector3& normal) {
    const Vector3 local = point - field.origin;
    float height;
    if (!field.data->SampleLocal(local.x, local.z, height, normal)) return false;
    // The vertical gap times normal.y is the distance to the plane of the slope under the point: 2
    // above a 45 degree slope gives about 1.41. It is negative below ground, and stays unset when
    // the sample fails.
    distance = (local.y - height) * normal.y;
    return true;
}

}  // namespace engine::geometry
