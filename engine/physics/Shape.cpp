/*
 * Answers the geometric questions of the physics code: contacts, overlaps, closest points, bounds
 * and ray hits. A convex shape is a core (point, segment or box) with a radius around it, so most
 * tests measure the distance to the core and compare it with the radius; a terrain is a height
 * field sampled at points. Contacts and Overlaps pick the routine for each pair of shapes. Contact
 * normals point from the second shape to the first, so any routine run with swapped arguments must
 * have its normals flipped afterwards. The helpers append to the output list and leave earlier
 * entries alone.
 */
#include "engine/physics/Shape.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/TerrainData.hpp"

namespace engine::geometry {
namespace {

// Serves both as the limit for direction components and for squared lengths; values at or below it
// are not divided by.
constexpr float kParallel = 1e-9f;

// The box's `a` is its centre. The conjugate undoes the rotation only for a unit quaternion.
Vector3 ToLocal(const ConvexShape& box, const Vector3& point) {
    return glm::conjugate(box.rotation) * (point - box.a);
}
Vector3 ToWorld(const ConvexShape& box, const Vector3& local) {
    return box.rotation * local + box.a;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p, float* tOut = nullptr) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping keeps the result on the segment: from (0,0,0) to (4,0,0), the point (6,1,0) gives
    // 24 / 16 = 1.5, so t becomes 1 and the end b is returned. A segment of zero length gives a.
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
    // Both segments are points; every division below needs at least one real length.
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
            // Parallel segments have no single closest pair, so s = 0 is taken and t follows from
            // it.
            s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // The best t for the chosen s. If it falls off the second segment, t is pinned to that
            // end and s is solved again for it, otherwise the pair would not be closest. With
            // (0,0,0)-(4,0,0) and (1,3,0)-(1,1,0), s = 0.25 and t = 1.5; t becomes 1, s stays
            // 0.25, and the points are (1,0,0) and (1,1,0).
            t = (b * s + f) / e;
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

// Takes a point in the box's frame; the result is 0 inside the box and on its surface.
float BoxDistanceSq(const Vector3& local, const Vector3& h) {
    const Vector3 d = local - glm::clamp(local, -h, h);
    return glm::dot(d, d);
}

// Exact closest points of a segment and a box: the squared distance along the segment is a
// piecewise quadratic whose pieces change where the segment crosses a face plane.
float ClosestSegmentBox(const Vector3& p0, const Vector3& p1, const ConvexShape& box, Vector3& onSegment,
                        Vector3& onBox) {
    const Vector3 a = ToLocal(box, p0), d = glm::conjugate(box.rotation) * (p1 - p0);
    const Vector3& h = box.halfExtents;
    // Room for both ends plus two face planes on each of three axes, 8 at most.
    std::array<float, 8> breaks{0.0f, 1.0f};
    size_t count = 2;
    for (int i = 0; i < 3; ++i) {
        // A segment that runs along this slab never crosses its planes.
        if (std::abs(d[i]) <= kParallel) continue;
        for (const float plane : {-h[i], h[i]}) {
            const float t = (plane - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) breaks[count++] = t;
        }
    }
    // Insertion sort, enough for eight values. Equal breaks only make empty intervals.
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
    // Starts from t = 0; as only a strictly smaller distance replaces it, the earliest t wins
    // ties.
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
        // Between two breaks the segment stays on one side of each face plane, so the midpoint
        // tells which axes add distance throughout the interval.
        const float mid = 0.5f * (t0 + t1);
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = a[i] + d[i] * mid;
            if (x > h[i]) {
                // Sums the terms qa * t^2 + qb * t of the squared distance. On one axis with h =
                // 1, a = 3 and d = -4, the first interval is 0 to 0.5, qa = 16 and qb = -16, so
                // the minimum is at 16 / 32 = 0.5, right on the face.
                qa += d[i] * d[i];
                qb += 2.0f * d[i] * (a[i] - h[i]);
            } else if (x < -h[i]) {
                qa += d[i] * d[i];
                qb += 2.0f * d[i] * (a[i] + h[i]);
            }
        }
        consider(t1);
        // With qa at 0 the distance does not change over the interval, so its end is enough.
        // Otherwise the parabola's lowest point is clamped into the interval, because the formula
        // holds only there.
        if (qa > 0.0f) consider(std::clamp(-qb / (2.0f * qa), t0, t1));
    }
    const Vector3 local = a + d * bestT;
    onSegment = ToWorld(box, local);
    onBox = ToWorld(box, glm::clamp(local, -h, h));
    return best;
}

// Slab test in the box's frame; on entry, `axis` and `sign` name the face.
bool RaySlab(const Vector3& o, const Vector3& d, const Vector3& h, float& tEnter, float& tExit, int& axis,
             float& sign) {
    tEnter = -std::numeric_limits<float>::infinity();
    tExit = std::numeric_limits<float>::infinity();
    axis = 0;
    sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab misses if it starts outside it; if inside, this axis sets no
        // limit.
        if (std::abs(d[i]) <= kParallel) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        // Moving along +axis the ray enters through the negative face, hence -1; the swap below
        // covers the other direction.
        float s = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        // The last slab to be entered decides the face. From (-5,0,0) along +x at a box of half
        // size 1, tEnter is 4, tExit is 6, axis is 0 and sign is -1.
        if (t0 > tEnter) {
            tEnter = t0;
            axis = i;
            sign = s;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    // tEnter is negative when the ray starts inside or the box lies behind, so callers check it
    // themselves.
    return true;
}

// First hit of a ray from outside a sphere; negative when none.
float RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
    // Expects a unit direction, since the quadratic's leading factor is taken as 1. From (-5,0,0)
    // along +x at a unit sphere on the origin, b = -5, cc = 24 and disc = 1, which gives 4.
    const Vector3 oc = o - c;
    const float b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0.0f) return -1.0f;
    return -b - std::sqrt(disc);
}

// First hit of a ray from outside a capsule; negative when none.
float RayCapsule(const Vector3& o, const Vector3& d, const Vector3& pa, const Vector3& pb, float r) {
    float best = -1.0f;
    // Keeps the smallest distance that is not negative; -1 stands for no hit so far.
    auto take = [&best](float t) {
        if (t >= 0.0f && (best < 0.0f || t < best)) best = t;
    };
    const Vector3 ba = pb - pa, oa = o - pa;
    const float baba = glm::dot(ba, ba);
    if (baba > kParallel) {
        const float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa);
        const float qa = baba - bard * bard;
        // A ray along the axis cannot cross the side, only the end spheres, and qa would be a
        // divisor near 0.
        if (qa > kParallel) {
            const float qb = baba * rdoa - baoa * bard;
            const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
            const float h = qb * qb - qa * qc;
            if (h >= 0.0f) {
                const float t = (-qb - std::sqrt(h)) / qa;
                // The hit's place along the axis, scaled by baba; outside 0 to baba it lies on the
                // endless cylinder but not on the capsule's side.
                const float y = baoa + t * bard;
                if (y > 0.0f && y < baba) take(t);
            }
        }
    }
    take(RaySphere(o, d, pa, r));
    take(RaySphere(o, d, pb, r));
    return best;
}

// Ray against a box grown by r: the union of three boxes grown along one axis each and of
// capsules along the twelve edges. Local frame; returns the first hit or negative.
float RayRoundedBox(const Vector3& o, const Vector3& d, const Vector3& h, float r) {
    float best = -1.0f;
    for (int i = 0; i < 3; ++i) {
        Vector3 grown = h;
        grown[i] += r;
        float tEnter, tExit, sign;
        int axis;
        // A negative tEnter means the grown box is behind the ray or around its start, which is
        // not an entry.
        if (RaySlab(o, d, grown, tEnter, tExit, axis, sign) && tEnter >= 0.0f &&
            (best < 0.0f || tEnter < best))
            best = tEnter;
    }
    // Without a radius the three boxes are the box itself, and the edges would add nothing.
    if (r <= 0.0f) return best;
    // Three directions times four sign pairs give the twelve edges. The round ends of these
    // capsules also cover the corners.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                Vector3 a{0.0f};
                a[u] = su * h[u];
                a[v] = sv * h[v];
                Vector3 b = a;
                a[axis] = -h[axis];
                b[axis] = h[axis];
                const float t = RayCapsule(o, d, a, b, r);
                if (t >= 0.0f && (best < 0.0f || t < best)) best = t;
            }
        }
    }
    return best;
}

bool TriangleHit(const Vector3& o, const Vector3& d, const Vector3 (&t)[3], bool backFaces, float& distance) {
    const Vector3 e1 = t[1] - t[0], e2 = t[2] - t[0];
    const Vector3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    // det > 0: the ray meets the front face (normal e1 x e2 faces the ray).
    if (std::abs(det) <= 1e-12f || (det < 0.0f && !backFaces)) return false;
    // u and v are the hit's weights for t[1] and t[2]. Both limits include the border, so a ray
    // through an edge shared by two triangles is not lost between them.
    const float inv = 1.0f / det;
    const Vector3 s = o - t[0];
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    // Set even if the triangle lies behind the origin, so it may be read only when the result is
    // true.
    distance = glm::dot(e2, q) * inv;
    return distance >= 0.0f;
}

// Points of a convex shape that stand for it against a height field, with their radius.
void SamplePoints(const ConvexShape& shape, std::vector<Vector3>& points) {
    switch (shape.core) {
        case Core::Point:
            points.push_back(shape.a);
            break;
        case Core::Segment:
            points.push_back(shape.a);
            points.push_back(shape.b);
            points.push_back((shape.a + shape.b) * 0.5f);
            break;
        case Core::Box:
            for (int i = 0; i < 8; ++i) {
                // The bits of i choose the signs: i = 5 is the corner (+, -, +).
                const Vector3 corner{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
                points.push_back(ToWorld(shape, corner * shape.halfExtents));
            }
            points.push_back(shape.a);
            break;
    }
}

void HeightFieldContacts(const ConvexShape& shape, const HeightField& field, std::vector<ContactData>& out) {
    std::vector<Vector3> points;
    SamplePoints(shape, points);
    for (const Vector3& p : points) {
        float distance;
        Vector3 normal;
        // A point is skipped where the field gives no height, or when it is further above the
        // surface than the radius.
        if (!HeightFieldDistance(field, p, distance, normal) || distance > shape.radius) continue;
        // The contact lies on the surface under the point. With radius 0.5, a distance of 0.2
        // gives depth 0.3, and -0.1, below ground, gives 0.6.
        out.push_back({p - normal * distance, normal, shape.radius - distance});
    }
}

void PointBoxContact(const Vector3& p, float radius, const ConvexShape& box, std::vector<ContactData>& out) {
    const Vector3 local = ToLocal(box, p);
    const Vector3& h = box.halfExtents;
    const Vector3 clamped = glm::clamp(local, -h, h);
    // Clamping changes the point only if it is outside the box.
    if (clamped != local) {
        const Vector3 onBox = ToWorld(box, clamped);
        const Vector3 delta = p - onBox;
        const float dist = glm::length(delta);
        if (dist > radius) return;
        // The length can still come out as 0 after turning back to world space, so the box's own
        // up direction stands in for the normal.
        out.push_back({onBox, dist > 0.0f ? delta / dist : box.rotation * vec3::up, radius - dist});
        return;
    }
    // The point is inside, where no direction to the surface is given, so it is pushed out through
    // the nearest face. With half size 1, local point (0.9, 0, 0) and radius 0.5, the gap is 0.1,
    // the normal is the box's +x and the depth is 0.6.
    int axis = 0;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float gap = h[i] - std::abs(local[i]);
        if (gap < least) {
            least = gap;
            axis = i;
        }
    }
    Vector3 face{0.0f};
    face[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
    Vector3 onFace = local;
    onFace[axis] = face[axis] * h[axis];
    out.push_back({ToWorld(box, onFace), box.rotation * face, radius + least});
}

void Corners(const ConvexShape& box, std::array<Vector3, 8>& corners) {
    for (int i = 0; i < 8; ++i) {
        const Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        corners[static_cast<size_t>(i)] = ToWorld(box, sign * box.halfExtents);
    }
}

// Separating-axis test of two boxes; on overlap, the axis of least penetration (pointing from b
// to a) and its depth.
bool BoxesOverlap(const ConvexShape& a, const ConvexShape& b, Vector3& normal, float& depth) {
    // The columns of these matrices are the boxes' axes in world space.
    const glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
    std::array<Vector3, 15> axes;
    size_t count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = ra[i];
    for (int i = 0; i < 3; ++i) axes[count++] = rb[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = glm::cross(ra[i], rb[j]);
            // Parallel edges have a cross product near 0 that cannot be normalized, and the face
            // axes already cover that case.
            if (glm::dot(c, c) > 1e-8f) axes[count++] = glm::normalize(c);
        }
    const Vector3 between = a.a - b.a;
    depth = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < count; ++k) {
        const Vector3& axis = axes[k];
        // Sum of both boxes' half widths along the axis. Two boxes of half size 1 with centres 1.5
        // apart on x reach 2 there, so they overlap by 0.5.
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i)
            reach += a.halfExtents[i] * std::abs(glm::dot(ra[i], axis)) +
                     b.halfExtents[i] * std::abs(glm::dot(rb[i], axis));
        const float distance = glm::dot(between, axis);
        const float overlap = reach - std::abs(distance);
        // One axis with a gap proves the boxes apart; exact touching counts as overlap. On false,
        // normal and depth may hold values of earlier axes and must not be used.
        if (overlap < 0.0f) return false;
        // Strictly less, so a face axis, tried first, beats an edge axis of equal depth.
        if (overlap < depth) {
            depth = overlap;
            normal = distance >= 0.0f ? axis : -axis;
        }
    }
    return true;
}

void BoxBoxContacts(const ConvexShape& a, const ConvexShape& b, std::vector<ContactData>& out) {
    Vector3 satNormal;
    float satDepth;
    if (!BoxesOverlap(a, b, satNormal, satDepth)) return;
    const size_t before = out.size();
    std::array<Vector3, 8> corners;
    // Corners of a inside b already get normals pointing from b to a, with the depth to b's
    // nearest face.
    Corners(a, corners);
    for (const Vector3& c : corners)
        if (glm::all(glm::lessThanEqual(glm::abs(ToLocal(b, c)), b.halfExtents)))
            PointBoxContact(c, 0.0f, b, out);
    Corners(b, corners);
    // Corners of b inside a get normals that point out of a, so they are gathered apart and
    // flipped.
    std::vector<ContactData> reversed;
    for (const Vector3& c : corners)
        if (glm::all(glm::lessThanEqual(glm::abs(ToLocal(a, c)), a.halfExtents)))
            PointBoxContact(c, 0.0f, a, reversed);
    for (ContactData& c : reversed) {
        c.normal = -c.normal;
        out.push_back(c);
    }
    // Edge against edge: no corner inside; one contact on the axis of least penetration.
    if (out.size() == before) out.push_back({(a.a + b.a) * 0.5f, satNormal, satDepth});
}

void RoundedContacts(const ConvexShape& a, const ConvexShape& b, std::vector<ContactData>& out) {
    Vector3 pa, pb;
    const float dist = std::sqrt(ClosestCorePoints(a, b, pa, pb));
    if (dist > a.radius + b.radius) return;
    // Where the cores meet, pa - pb has no direction: the line between the shapes' `a` points is
    // used instead, and up if these coincide too.
    Vector3 normal = vec3::up;
    if (dist > 1e-6f) {
        normal = (pa - pb) / dist;
    } else if (glm::length(a.a - b.a) > 1e-6f) {
        normal = glm::normalize(a.a - b.a);
    }
    const float depth = a.radius + b.radius - dist;
    // Puts the contact in the middle of the overlap. Two spheres of radius 1 with centres 1.5
    // apart have depth 0.5, and the point lies 0.75 from b's centre, halfway between the surfaces
    // at 0.5 and 1.
    out.push_back({pb + normal * (b.radius - depth * 0.5f), normal, depth});
}

void ConvexContacts(const ConvexShape& a, const ConvexShape& b, std::vector<ContactData>& out) {
    if (a.core == Core::Box && b.core == Core::Box) {
        BoxBoxContacts(a, b, out);
        return;
    }
    // Swaps the pair so that the code below finds a box only in b. Two boxes were handled above,
    // so this recurses just once, and only the contacts added by it are flipped.
    if (a.core == Core::Box) {
        const size_t before = out.size();
        ConvexContacts(b, a, out);
        for (size_t i = before; i < out.size(); ++i) out[i].normal = -out[i].normal;
        return;
    }
    if (b.core != Core::Box) {
        RoundedContacts(a, b, out);
        return;
    }
    if (a.core == Core::Point) {
        PointBoxContact(a.a, a.radius, b, out);
        return;
    }
    // A capsule on a box rests on both of its ends where they touch; otherwise on its closest point.
    const size_t before = out.size();
    PointBoxContact(a.a, a.radius, b, out);
    PointBoxContact(a.b, a.radius, b, out);
    // Two end contacts keep a lying capsule from tipping about a single point; the closest point
    // matters only when neither end touches, as when the middle crosses an edge.
    if (out.size() != before) return;
    Vector3 onSegment, onBox;
    ClosestSegmentBox(a.a, a.b, b, onSegment, onBox);
    // The radius is checked again in there, so a capsule out of reach adds nothing.
    PointBoxContact(onSegment, a.radius, b, out);
}

}  // namespace

Bounds ShapeBounds(const WorldShape& shape) {
    if (shape.isTerrain()) {
        const Vector3 size = shape.terrain.data->size();
        return Bounds::FromMinMax(shape.terrain.origin, shape.terrain.origin + size);
    }
    const ConvexShape& c = shape.convex;
    const Vector3 r(c.radius);
    switch (c.core) {
        case Core::Point:
            return {c.a, r};
        case Core::Segment:
            return Bounds::FromMinMax(glm::min(c.a, c.b) - r, glm::max(c.a, c.b) + r);
        case Core::Box: {
            const glm::mat3 m = glm::mat3_cast(c.rotation);
            Vector3 extents{0.0f};
            // Each turned axis adds its absolute share to the world axes: half extents (2,1,1)
            // turned 90 degrees about y become (1,1,2).
            for (int i = 0; i < 3; ++i) extents += glm::abs(m[i]) * c.halfExtents[i];
            return {c.a, extents + r};
        }
    }
    return {};
}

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
    // A point within the radius is its own closest point; this test also keeps a distance of 0 out
    // of the division.
    return dist <= shape.radius ? point : onCore + delta * (shape.radius / dist);
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point) {
    if (!shape.isTerrain()) return ClosestPoint(shape.convex, point);
    float distance;
    Vector3 normal;
    // Only a point above the surface is moved, back along the sampled normal. One below ground, or
    // where the field has no height, is returned as it is.
    if (HeightFieldDistance(shape.terrain, point, distance, normal) && distance > 0.0f)
        return point - normal * distance;
    return point;
}

// Returns the squared distance between the cores, radii left out; callers add these themselves.
float ClosestCorePoints(const ConvexShape& a, const ConvexShape& b, Vector3& onA, Vector3& onB) {
    if (b.core == Core::Box) {
        if (a.core == Core::Box) {
            // Two boxes are answered with their centres. Contacts and Overlaps use BoxesOverlap
            // for such pairs and do not come here.
            onA = a.a;
            onB = b.a;
        } else {
            // A point is passed as a segment with equal ends, which the segment routines accept.
            const Vector3 end = a.core == Core::Segment ? a.b : a.a;
            ClosestSegmentBox(a.a, end, b, onA, onB);
        }
    } else if (a.core == Core::Box) {
        // The outputs are swapped along with the shapes, so onA still belongs to a.
        return ClosestCorePoints(b, a, onB, onA);
    } else {
        const Vector3 endA = a.core == Core::Segment ? a.b : a.a;
        const Vector3 endB = b.core == Core::Segment ? b.b : b.a;
        ClosestSegmentSegment(a.a, endA, b.a, endB, onA, onB);
    }
    const Vector3 d = onA - onB;
    return glm::dot(d, d);
}

// Inflate widens the shape's radius, which makes the ray a moving sphere of that radius. The
// direction must have unit length, as the sphere and capsule tests rely on it.
bool RayCast(const ConvexShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
             float inflate, RayResult& result) {
    const float r = shape.radius + inflate;
    const ConvexShape bare{shape.core, shape.a, shape.b, shape.rotation, shape.halfExtents, 0.0f};
    result = {};
    // A start inside or touching reports `inside` with distance and normal left at their defaults,
    // and it spares the tests below, which expect an outside origin.
    if (glm::length(origin - ClosestPoint(bare, origin)) <= r) {
        result.inside = true;
        return true;
    }
    float t = -1.0f;
    switch (shape.core) {
        case Core::Point:
            t = RaySphere(origin, direction, shape.a, r);
            break;
        case Core::Segment:
            t = RayCapsule(origin, direction, shape.a, shape.b, r);
            break;
        case Core::Box:
            t = RayRoundedBox(ToLocal(shape, origin), glm::conjugate(shape.rotation) * direction,
                              shape.halfExtents, r);
            break;
    }
    if (t < 0.0f || t > maxDistance) return false;
    result.distance = t;
    const Vector3 center = origin + direction * t;
    // The normal runs from the nearest core point to the sphere's centre at the hit, which gives
    // rounded edges and corners a smooth normal.
    const Vector3 onCore = ClosestPoint(bare, center);
    const Vector3 out = center - onCore;
    if (glm::dot(out, out) > 1e-12f) {
        result.normal = glm::normalize(out);
    } else {
        // A flat box face met exactly: the face's normal from the slab test.
        float tEnter, tExit, sign;
        int axis;
        RaySlab(ToLocal(shape, origin), glm::conjugate(shape.rotation) * direction, shape.halfExtents, tEnter,
                tExit, axis, sign);
        Vector3 face{0.0f};
        face[axis] = sign;
        result.normal = shape.rotation * face;
    }
    return true;
}

RayResult RayExitBox(const ConvexShape& box, const Vector3& origin, const Vector3& direction) {
    const Vector3 o = ToLocal(box, origin), d = glm::conjugate(box.rotation) * direction;
    RayResult result;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kParallel) continue;
        // Only the face ahead on each axis can be the exit. From (0.5,0,0) along +x in a box of
        // half size 1, the exit is at 0.5 with the outward normal +x.
        const float plane = d[i] > 0.0f ? box.halfExtents[i] : -box.halfExtents[i];
        const float t = (plane - o[i]) / d[i];
        if (t >= 0.0f && t < best) {
            best = t;
            Vector3 face{0.0f};
            face[i] = d[i] > 0.0f ? 1.0f : -1.0f;
            result.normal = box.rotation * face;
        }
    }
    // Stays infinite if no face lies ahead.
    result.distance = best;
    return result;
}

bool RayCast(const HeightField& field, const Vector3& origin, const Vector3& direction, float maxDistance,
             float inflate, bool backFaces, RayResult& result, Vector2& textureCoord) {
    const TerrainData& data = *field.data;
    const Vector3 size = data.size();
    result = {};
    if (inflate > 0.0f) {
        // A sphere against the field: march at a fraction of the radius, then halve the interval.
        const float step = std::max(inflate * 0.5f, 1e-3f);
        auto penetrates = [&](float t) {
            float distance;
            Vector3 normal;
            return HeightFieldDistance(field, origin + direction * t, distance, normal) &&
                   distance <= inflate;
        };
        // A sphere that already touches at the start gives no hit here, unlike the convex RayCast,
        // which reports `inside`.
        if (penetrates(0.0f)) return false;
        float previous = 0.0f;
        // The last sample falls exactly on maxDistance. The number of samples grows with
        // maxDistance divided by the step.
        for (float t = std::min(step, maxDistance);; t = std::min(t + step, maxDistance)) {
            if (penetrates(t)) {
                float lo = previous, hi = t;
                // lo stays clear of the surface and hi stays in touch with it; 24 halvings shrink
                // the gap to a tiny part of one step, and lo is reported so that the sphere ends
                // just short of contact.
                for (int i = 0; i < 24; ++i) {
                    const float mid = 0.5f * (lo + hi);
                    (penetrates(mid) ? hi : lo) = mid;
                }
                result.distance = lo;
                const Vector3 center = origin + direction * lo;
                float distance;
                HeightFieldDistance(field, center, distance, result.normal);
                const Vector3 local = center - field.origin;
                textureCoord = {local.x / size.x, local.z / size.z};
                return true;
            }
            if (t >= maxDistance) return false;
            previous = t;
        }
    }
    // Clip the ray to the field's box, then walk the cells under it in order.
    const Vector3 o = origin - field.origin;
    const Vector3 half = size * 0.5f;
    float tEnter, tExit, sign;
    int axis;
    // RaySlab wants a box centred on 0, hence the shift by half. The small margin keeps ground
    // that lies exactly on the box's faces, such as a flat field, from being missed.
    if (!RaySlab(o - half, direction, half + Vector3(1e-4f), tEnter, tExit, axis, sign)) return false;
    // A ray that starts inside the box begins at its origin, not behind it.
    tEnter = std::max(tEnter, 0.0f);
    tExit = std::min(tExit, maxDistance);
    if (tEnter > tExit) return false;
    const Vector3 cell = data.CellSize();
    // Cells lie between samples: 5 samples a side make 4 cells, and the last index is 3.
    const int last = data.heightmapResolution() - 2;
    const Vector3 start = o + direction * tEnter;
    // Clamped because the margin and rounding can put the start just outside the grid.
    int cx = std::clamp(static_cast<int>(start.x / cell.x), 0, last);
    int cz = std::clamp(static_cast<int>(start.z / cell.z), 0, last);
    const int stepX = direction.x > 0.0f ? 1 : -1, stepZ = direction.z > 0.0f ? 1 : -1;
    // Distance along the ray from the start to the next cell border on one axis. With cells of 2,
    // index 1, position 3 and direction 0.5, the border is at 4 and the distance 2.
    auto nextBoundary = [&](int index, int stepDir, float cellSize, float pos, float dir) {
        if (std::abs(dir) <= kParallel) return std::numeric_limits<float>::infinity();
        const float boundary = static_cast<float>(index + (stepDir > 0 ? 1 : 0)) * cellSize;
        return (boundary - pos) / dir;
    };
    float tx = tEnter + nextBoundary(cx, stepX, cell.x, start.x, direction.x);
    float tz = tEnter + nextBoundary(cz, stepZ, cell.z, start.z, direction.z);
    // Ray length between two borders on the same axis, added each time one is crossed.
    const float dtx = std::abs(direction.x) > kParallel ? cell.x / std::abs(direction.x)
                                                        : std::numeric_limits<float>::infinity();
    const float dtz = std::abs(direction.z) > kParallel ? cell.z / std::abs(direction.z)
                                                        : std::numeric_limits<float>::infinity();
    while (true) {
        Vector3 triangles[2][3];
        data.CellTriangles(cx, cz, triangles);
        float best = std::numeric_limits<float>::infinity();
        // Both triangles of the cell are tried and the nearer hit wins. As cells are visited in
        // the ray's order, the first cell with a hit ends the search.
        for (const auto& t : triangles) {
            float distance;
            if (TriangleHit(o, direction, t, backFaces, distance) && distance <= maxDistance &&
                distance < best) {
                best = distance;
                // Taken from the winding, so a hit on the back face still reports the front's
                // normal.
                result.normal = glm::normalize(glm::cross(t[1] - t[0], t[2] - t[0]));
            }
        }
        if (best < std::numeric_limits<float>::infinity()) {
            result.distance = best;
            const Vector3 local = o + direction * best;
            textureCoord = {local.x / size.x, local.z / size.z};
            return true;
        }
        // The next border lies beyond the clipped ray, so no further cell can be reached.
        if (std::min(tx, tz) > tExit) return false;
        // Crosses whichever border comes first; on a tie z goes first and x follows in the next
        // round.
        if (tx < tz) {
            cx += stepX;
            tx += dtx;
        } else {
            cz += stepZ;
            tz += dtz;
        }
        if (cx < 0 || cz < 0 || cx > last || cz > last) return false;
    }
}

bool HeightFieldDistance(const HeightField& field, const Vector3& point, float& distance, Vector3& normal) {
    const Vector3 local = point - field.origin;
    float height;
    if (!field.data->SampleLocal(local.x, local.z, height, normal)) return false;
    // Turns the vertical gap into the distance to the sampled slope, negative below ground: on a
    // 45 degree slope a gap of 1 gives about 0.71. Nothing is written to distance when the field
    // has no height there.
    distance = (local.y - height) * normal.y;
    return true;
}

void Contacts(const WorldShape& a, const WorldShape& b, std::vector<ContactData>& out) {
    if (a.isTerrain() && b.isTerrain()) return;
    if (b.isTerrain()) {
        HeightFieldContacts(a.convex, b.terrain, out);
    } else if (a.isTerrain()) {
        const size_t before = out.size();
        HeightFieldContacts(b.convex, a.terrain, out);
        // The field was treated as the second shape though it is the first, so the normals of the
        // new contacts are turned round.
        for (size_t i = before; i < out.size(); ++i) out[i].normal = -out[i].normal;
    } else {
        ConvexContacts(a.convex, b.convex, out);
    }
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.isTerrain() && !b.isTerrain()) {
        if (a.convex.core == Core::Box && b.convex.core == Core::Box) {
            Vector3 normal;
            float depth;
            return BoxesOverlap(a.convex, b.convex, normal, depth);
        }
        Vector3 pa, pb;
        const float reach = a.convex.radius + b.convex.radius;
        // Compares squares to save the root; shapes that just touch count as overlapping.
        return ClosestCorePoints(a.convex, b.convex, pa, pb) <= reach * reach;
    }
    // With a terrain involved the contacts are the test, so two terrains never overlap.
    std::vector<ContactData> contacts;
    Contacts(a, b, contacts);
    return !contacts.empty();
}

}  // namespace engine::geometry
