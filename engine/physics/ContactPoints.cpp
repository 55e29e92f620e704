/*
 * Works out where two shapes touch, with a normal, a depth and a feature number for each contact.
 * Contacts sends a pair to the terrain or the convex routines, and those pick a method by core
 * type. Normals point from b towards a, so a routine that runs with the pair swapped has its
 * normals flipped afterwards. Results are appended to the caller's list, so flips start at the
 * size noted beforehand and leave earlier entries alone. Overlaps answers yes or no and skips
 * building contacts unless a terrain is involved.
 */
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/ShapeDetail.hpp"

namespace engine::geometry {
namespace {

using detail::ClosestSegmentBox;
using detail::ToLocal;
using detail::ToWorld;

// Points of a convex shape that stand for it against a height field, with their radius.
void SamplePoints(const ConvexShape& shape, std::vector<Vector3>& points) {
    // HeightFieldContacts uses a point's index as its feature, so reordering these points
    // renumbers the contacts.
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
                // Bits 0, 1 and 2 of i choose the signs of x, y and z: i = 5 is the corner (+, -,
                // +).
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
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3& p = points[i];
        float distance;
        Vector3 normal;
        if (!HeightFieldDistance(field, p, distance, normal) || distance > shape.radius) continue;
        // The contact lies on the ground under the point. With radius 0.5, a distance of 0.3 gives
        // depth 0.2, and a point 0.1 below ground gives 0.6.
        out.push_back({p - normal * distance, normal, shape.radius - distance, static_cast<uint32_t>(i)});
    }
}

// `point` numbers the point among those its caller tests; the feature adds the face it is pushed
// out of (6 when it lies outside the box).
void PointBoxContact(const Vector3& p, float radius, const ConvexShape& box, std::vector<ContactData>& out,
                     uint32_t point = 0) {
    const Vector3 local = ToLocal(box, p);
    const Vector3& h = box.halfExtents;
    const Vector3 clamped = glm::clamp(local, -h, h);
    // Clamping leaves a point inside the box exactly as it was, so any difference means it is
    // outside.
    if (clamped != local) {
        const Vector3 onBox = ToWorld(box, clamped);
        const Vector3 delta = p - onBox;
        const float dist = glm::length(delta);
        if (dist > radius) return;
        out.push_back(
            {onBox, dist > 0.0f ? delta / dist : box.rotation * vec3::up, radius - dist, point * 8 + 6});
        return;
    }
    // The point is inside, so it is pushed out through the nearest face. With half extents of 1,
    // (0.2, -0.9, 0) has gaps 0.8, 0.1 and 1, which picks the -y face: face index 2 and depth
    // radius + 0.1. Equal gaps go to the lower axis.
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
    const auto faceIndex = static_cast<uint32_t>(axis * 2 + (face[axis] > 0.0f ? 1 : 0));
    out.push_back({ToWorld(box, onFace), box.rotation * face, radius + least, point * 8 + faceIndex});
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
    const glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
    std::array<Vector3, 15> axes;
    size_t count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = ra[i];
    for (int i = 0; i < 3; ++i) axes[count++] = rb[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = glm::cross(ra[i], rb[j]);
            // Near-parallel edges give a cross product close to zero that cannot be normalized
            // reliably. The face axes already cover that case.
            if (glm::dot(c, c) > 1e-8f) axes[count++] = glm::normalize(c);
        }
    const Vector3 between = a.a - b.a;
    depth = std::numeric_limits<float>::infinity();
    for (size_t k = 0; k < count; ++k) {
        const Vector3& axis = axes[k];
        // reach is the sum of both boxes' half widths along the axis. Two boxes with half extents
        // of 1 and centres 1.5 apart on x have reach 2 there and overlap 0.5. A negative overlap
        // on one axis proves them apart, while boxes that just touch still count.
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i)
            reach += a.halfExtents[i] * std::abs(glm::dot(ra[i], axis)) +
                     b.halfExtents[i] * std::abs(glm::dot(rb[i], axis));
        const float distance = glm::dot(between, axis);
        const float overlap = reach - std::abs(distance);
        if (overlap < 0.0f) return false;
        // The strict comparison keeps the earlier axis on a tie, and face axes are tested before
        // edge axes.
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
    // Features: a's corners 0 to 7 in b, b's corners 8 to 15 in a, then the edge case.
    Corners(a, corners);
    for (uint32_t i = 0; i < 8; ++i)
        if (glm::all(glm::lessThanEqual(glm::abs(ToLocal(b, corners[i])), b.halfExtents)))
            PointBoxContact(corners[i], 0.0f, b, out, i);
    Corners(b, corners);
    std::vector<ContactData> reversed;
    for (uint32_t i = 0; i < 8; ++i)
        if (glm::all(glm::lessThanEqual(glm::abs(ToLocal(a, corners[i])), a.halfExtents)))
            PointBoxContact(corners[i], 0.0f, a, reversed, 8 + i);
    // These were found as b's corners against a, so their normals point from a to b and have to be
    // turned round.
    for (ContactData& c : reversed) {
        c.normal = -c.normal;
        out.push_back(c);
    }
    // Edge against edge: no corner inside; one contact on the axis of least penetration.
    if (out.size() == before) out.push_back({(a.a + b.a) * 0.5f, satNormal, satDepth, 16 * 8});
}

void RoundedContacts(const ConvexShape& a, const ConvexShape& b, std::vector<ContactData>& out) {
    Vector3 pa, pb;
    const float dist = std::sqrt(ClosestCorePoints(a, b, pa, pb));
    if (dist > a.radius + b.radius) return;
    // When the cores meet there is no direction between the nearest points. The line from b.a to
    // a.a takes over, and up serves if those coincide as well.
    Vector3 normal = vec3::up;
    if (dist > 1e-6f) {
        normal = (pa - pb) / dist;
    } else if (glm::length(a.a - b.a) > 1e-6f) {
        normal = glm::normalize(a.a - b.a);
    }
    const float depth = a.radius + b.radius - dist;
    // The contact sits halfway through the overlap. Two spheres of radius 0.5 with centres 0.8
    // apart have depth 0.2 and a point 0.4 from each centre.
    out.push_back({pb + normal * (b.radius - depth * 0.5f), normal, depth});
}

void ConvexContacts(const ConvexShape& a, const ConvexShape& b, std::vector<ContactData>& out) {
    if (a.core == Core::Box && b.core == Core::Box) {
        BoxBoxContacts(a, b, out);
        return;
    }
    // Swapping puts a lone box in second place, which the code below relies on. The swapped call
    // cannot come back here, as its first shape is no box.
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
    PointBoxContact(a.a, a.radius, b, out, 0);
    PointBoxContact(a.b, a.radius, b, out, 1);
    // Neither end touches, yet the middle still may, as when a long capsule lies across a narrow
    // box.
    if (out.size() != before) return;
    Vector3 onSegment, onBox;
    ClosestSegmentBox(a.a, a.b, b, onSegment, onBox);
    PointBoxContact(onSegment, a.radius, b, out, 2);
}

}  // namespace

void Contacts(const WorldShape& a, const WorldShape& b, std::vector<ContactData>& out) {
    // Two terrains never produce contacts, so Overlaps reports false for them too.
    if (a.isTerrain() && b.isTerrain()) return;
    if (b.isTerrain()) {
        HeightFieldContacts(a.convex, b.terrain, out);
    } else if (a.isTerrain()) {
        const size_t before = out.size();
        HeightFieldContacts(b.convex, a.terrain, out);
        // HeightFieldContacts gives normals pointing away from the ground. That is right when the
        // terrain is b, and has to be reversed when it is a.
        for (size_t i = before; i < out.size(); ++i) out[i].normal = -out[i].normal;
    } else {
        ConvexContacts(a.convex, b.convex, out);
    }
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.isTerrain() && !b.isTerrain()) {
        // Boxes need the axis test here, since ClosestCorePoints would measure between their
        // centres.
        if (a.convex.core == Core::Box && b.convex.core == Core::Box) {
            Vector3 normal;
            float depth;
            return BoxesOverlap(a.convex, b.convex, normal, depth);
        }
        Vector3 pa, pb;
        const float reach = a.convex.radius + b.convex.radius;
        // Both sides are squared, which saves a square root. Shapes that exactly touch count as
        // overlapping.
        return ClosestCorePoints(a.convex, b.convex, pa, pb) <= reach * reach;
    }
    std::vector<ContactData> contacts;
    Contacts(a, b, contacts);
    return !contacts.empty();
}

}  // namespace engine::geometry
