/*
 * Finds where a ray, or a sphere swept along it, first meets a convex shape or a height field. For
 * convex shapes the sphere's radius is added to the shape, which leaves a plain ray against a
 * sphere, a capsule or a rounded box, and the normal then follows from the closest point on the
 * bare core. On a height field a sphere is marched forward in small steps, while a thin ray walks
 * the grid cell by cell and tests triangles. Directions must have unit length, as ray parameters
 * are used as distances and the equations leave the length out.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ShapeDetail.hpp"
#include "engine/physics/TerrainData.hpp"

namespace engine::geometry {
namespace {

using detail::kParallel;
using detail::ToLocal;

// Slab test in the box's frame; on entry, `axis` and `sign` name the face.
bool RaySlab(const Vector3& o, const Vector3& d, const Vector3& h, float& tEnter, float& tExit, int& axis,
             float& sign) {
    // The interval starts unbounded and each axis narrows it. tEnter comes out negative when the
    // origin is inside the box or the box lies behind, and the function still returns true, so
    // callers check the sign.
    tEnter = -std::numeric_limits<float>::infinity();
    tExit = std::numeric_limits<float>::infinity();
    axis = 0;
    sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab never crosses its planes, so all that counts is whether it
        // starts between them. This also avoids dividing by almost zero.
        if (std::abs(d[i]) <= kParallel) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        // With h = 1, o = -3 and d = 1 the planes are met at 2 and 4, entering by the negative
        // face. With o = 3 and d = -1 they come out as 4 and 2, so they are swapped and the sign
        // becomes positive.
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        float s = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            axis = i;
            sign = s;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    return true;
}

// First hit of a ray from outside a sphere; negative when none.
float RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
    const Vector3 oc = o - c;
    // Half-coefficient form of the quadratic for a unit direction. From (-5, 0, 0) along +x
    // towards a unit sphere at the origin, b = -5 and cc = 24, so disc = 1 and the hit is at 5 - 1
    // = 4.
    const float b = glm::dot(oc, d), cc = glm::dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0.0f) return -1.0f;
    // The smaller root is the near side. It is negative when the sphere lies behind the origin,
    // which callers read as no hit.
    return -b - std::sqrt(disc);
}

// First hit of a ray from outside a capsule; negative when none.
float RayCapsule(const Vector3& o, const Vector3& d, const Vector3& pa, const Vector3& pb, float r) {
    float best = -1.0f;
    auto take = [&best](float t) {
        if (t >= 0.0f && (best < 0.0f || t < best)) best = t;
    };
    const Vector3 ba = pb - pa, oa = o - pa;
    const float baba = glm::dot(ba, ba);
    // A segment of almost no length has no usable axis, and the end spheres alone describe the
    // shape.
    if (baba > kParallel) {
        const float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa);
        const float qa = baba - bard * bard;
        // For a ray along the axis qa vanishes. From outside, such a ray can only enter through an
        // end sphere, so skipping the side loses nothing.
        if (qa > kParallel) {
            const float qb = baba * rdoa - baoa * bard;
            const float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
            const float h = qb * qb - qa * qc;
            if (h >= 0.0f) {
                const float t = (-qb - std::sqrt(h)) / qa;
                // Position along the axis, scaled so that the segment runs from 0 to baba. For
                // length 2, baba is 4, and y = 3 lies 1.5 along it. Outside that range the hit is
                // on the endless cylinder and not on the capsule.
                const float y = baoa + t * bard;
                if (y > 0.0f && y < baba) take(t);
            }
        }
    }
    // The halves of the spheres that lie within the capsule cannot be met before its surface, so
    // taking the smallest distance is enough.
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
        // Half extents (1, 1, 1) with r = 0.5 give boxes of (1.5, 1, 1), (1, 1.5, 1) and (1, 1,
        // 1.5), which cover the flat faces and leave the edges to the capsules.
        grown[i] += r;
        float tEnter, tExit, sign;
        int axis;
        if (RaySlab(o, d, grown, tEnter, tExit, axis, sign) && tEnter >= 0.0f &&
            (best < 0.0f || tEnter < best))
            best = tEnter;
    }
    // Without a radius the three boxes are the same and already cover the edges.
    if (r <= 0.0f) return best;
    for (int axis = 0; axis < 3; ++axis) {
        // For each axis the four sign pairs pick the four edges parallel to it. The end spheres of
        // these capsules round off the corners.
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

// The Möller-Trumbore test: u and v are the hit's weights for the second and third corner, and
// points right on an edge count as hits.
bool TriangleHit(const Vector3& o, const Vector3& d, const Vector3 (&t)[3], bool backFaces, float& distance) {
    const Vector3 e1 = t[1] - t[0], e2 = t[2] - t[0];
    const Vector3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    // det > 0: the ray meets the front face (normal e1 x e2 faces the ray).
    if (std::abs(det) <= 1e-12f || (det < 0.0f && !backFaces)) return false;
    const float inv = 1.0f / det;
    const Vector3 s = o - t[0];
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    // Written before the sign is checked, so `distance` has a meaning for the caller only when the
    // result is true.
    distance = glm::dot(e2, q) * inv;
    return distance >= 0.0f;
}

}  // namespace

bool RayCast(const ConvexShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
             float inflate, RayResult& result) {
    const float r = shape.radius + inflate;
    // The same core with no radius, so ClosestPoint measures to the point, segment or box itself
    // and the combined radius is compared separately.
    const ConvexShape bare{shape.core, shape.a, shape.b, shape.rotation, shape.halfExtents, 0.0f};
    result = {};
    // A start within the grown shape returns true with `inside` set, and distance and normal left
    // at their defaults. The caller must look at the flag before using them.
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
            // The box is handled in its own frame. Rotation and shift keep lengths, so the
            // distance found there holds in world space too.
            t = RayRoundedBox(ToLocal(shape, origin), glm::conjugate(shape.rotation) * direction,
                              shape.halfExtents, r);
            break;
    }
    if (t < 0.0f || t > maxDistance) return false;
    result.distance = t;
    const Vector3 center = origin + direction * t;
    const Vector3 onCore = ClosestPoint(bare, center);
    // Points from the core to the ray's position at the hit. It shrinks to almost nothing when the
    // combined radius is zero, and then it gives no direction to normalise.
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

// For an origin inside the box. On each axis only the plane ahead of the ray matters, and the
// nearest of these is the exit: half extents (1, 2, 1), a start at the centre and direction (0.6,
// 0.8, 0) give 1.67 and 2.5, so the ray leaves by +x at 1.67.
RayResult RayExitBox(const ConvexShape& box, const Vector3& origin, const Vector3& direction) {
    const Vector3 o = ToLocal(box, origin), d = glm::conjugate(box.rotation) * direction;
    RayResult result;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kParallel) continue;
        const float plane = d[i] > 0.0f ? box.halfExtents[i] : -box.halfExtents[i];
        const float t = (plane - o[i]) / d[i];
        if (t >= 0.0f && t < best) {
            best = t;
            Vector3 face{0.0f};
            // The outward normal of the face, so it points along with the ray and not against it.
            face[i] = d[i] > 0.0f ? 1.0f : -1.0f;
            result.normal = box.rotation * face;
        }
    }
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
        // A sphere already touching the field at its start reports no hit, unlike the convex cast,
        // which sets `inside`.
        if (penetrates(0.0f)) return false;
        float previous = 0.0f;
        // Each position is capped at maxDistance, so the end of the path is tested as well before
        // the loop gives up.
        for (float t = std::min(step, maxDistance);; t = std::min(t + step, maxDistance)) {
            if (penetrates(t)) {
                float lo = previous, hi = t;
                // `lo` stays clear of the field and `hi` touches it throughout. 24 halvings shrink
                // the step by a factor of about 16.8 million.
                for (int i = 0; i < 24; ++i) {
                    const float mid = 0.5f * (lo + hi);
                    (penetrates(mid) ? hi : lo) = mid;
                }
                // The clear end of the interval is taken, which leaves the sphere just short of
                // the surface.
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
    // RaySlab wants a box centred on zero, while the field starts at its corner, hence the shift
    // by half the size. The small margin lets in rays that run right along the border.
    const Vector3 half = size * 0.5f;
    float tEnter, tExit, sign;
    int axis;
    if (!RaySlab(o - half, direction, half + Vector3(1e-4f), tEnter, tExit, axis, sign)) return false;
    tEnter = std::max(tEnter, 0.0f);
    tExit = std::min(tExit, maxDistance);
    if (tEnter > tExit) return false;
    const Vector3 cell = data.CellSize();
    // N samples along a side make N - 1 cells, so 33 samples give cells 0 to 31.
    const int last = data.heightmapResolution() - 2;
    const Vector3 start = o + direction * tEnter;
    // A start on the far border divides to one cell too many, and the margin can put it slightly
    // below zero, so both indices are clamped.
    int cx = std::clamp(static_cast<int>(start.x / cell.x), 0, last);
    int cz = std::clamp(static_cast<int>(start.z / cell.z), 0, last);
    const int stepX = direction.x > 0.0f ? 1 : -1, stepZ = direction.z > 0.0f ? 1 : -1;
    // Distance from `pos` to the next cell border along one axis. With cells of 2, index 3 and pos
    // 6.5, a direction of 0.5 heads for 8 and gives 3, while -0.5 heads for 6 and gives 1. A
    // parallel ray never gets there.
    auto nextBoundary = [&](int index, int stepDir, float cellSize, float pos, float dir) {
        if (std::abs(dir) <= kParallel) return std::numeric_limits<float>::infinity();
        const float boundary = static_cast<float>(index + (stepDir > 0 ? 1 : 0)) * cellSize;
        return (boundary - pos) / dir;
    };
    // tEnter is added so that the crossings are measured from the ray's origin, as tExit is.
    float tx = tEnter + nextBoundary(cx, stepX, cell.x, start.x, direction.x);
    float tz = tEnter + nextBoundary(cz, stepZ, cell.z, start.z, direction.z);
    const float dtx = std::abs(direction.x) > kParallel ? cell.x / std::abs(direction.x)
                                                        : std::numeric_limits<float>::infinity();
    const float dtz = std::abs(direction.z) > kParallel ? cell.z / std::abs(direction.z)
                                                        : std::numeric_limits<float>::infinity();
    // Cells are visited in the order the ray passes over them, so the first one with a hit holds
    // the nearest hit and the walk can stop.
    while (true) {
        Vector3 triangles[2][3];
        data.CellTriangles(cx, cz, triangles);
        float best = std::numeric_limits<float>::infinity();
        for (const auto& t : triangles) {
            float distance;
            if (TriangleHit(o, direction, t, backFaces, distance) && distance <= maxDistance &&
                distance < best) {
                best = distance;
                // Taken from the triangle's winding, so a hit from behind still reports the front
                // side's normal.
                result.normal = glm::normalize(glm::cross(t[1] - t[0], t[2] - t[0]));
            }
        }
        if (best < std::numeric_limits<float>::infinity()) {
            result.distance = best;
            const Vector3 local = o + direction * best;
            textureCoord = {local.x / size.x, local.z / size.z};
            return true;
        }
        // The next border lies beyond the clipped ray, so no further cell is under it.
        if (std::min(tx, tz) > tExit) return false;
        // Crosses whichever border comes first: with tx = 3 and tz = 5 the walk moves in x, and tx
        // grows by one cell's worth. On a tie it goes in z first and in x the next time round.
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

}  // namespace engine::geometry
