#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/physics/Bounds.hpp"

namespace engine {

class TerrainData;

namespace geometry {

// A convex shape as a core (a point, a segment or a box) rounded by a radius: spheres are points,
// capsules segments, boxes boxes with radius 0.
enum class Core { Point, Segment, Box };

struct ConvexShape {
    Core core = Core::Point;
    Vector3 a{0.0f};  // the point, the segment's first end or the box's centre
    Vector3 b{0.0f};  // the segment's second end
    Quaternion rotation{kIdentityRotation};
    Vector3 halfExtents{0.0f};
    float radius = 0.0f;

    static ConvexShape Sphere(const Vector3& center, float radius) {
        return {Core::Point, center, center, kIdentityRotation, {}, radius};
    }
    static ConvexShape Capsule(const Vector3& a, const Vector3& b, float radius) {
        return {Core::Segment, a, b, kIdentityRotation, {}, radius};
    }
    static ConvexShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
        return {Core::Box, center, center, rotation, halfExtents, 0.0f};
    }
};

// A height field placed at `origin` (its corner with the lowest x and z), never rotated.
struct HeightField {
    const TerrainData* data = nullptr;
    Vector3 origin{0.0f};
};

// What a collider occupies in world space.
struct WorldShape {
    ConvexShape convex;
    HeightField terrain;  // used when terrain.data is set
    bool isTerrain() const { return terrain.data != nullptr; }
};

// A contact point with the normal pointing from the second shape towards the first. `feature`
// names the parts of the two shapes that made it (a corner and a face, say), the same in every
// step while that contact lasts.
struct ContactData {
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
    uint32_t feature = 0;
};

// A ray's first meeting with a shape. `inside`: the ray starts in it (distance 0, no normal).
struct RayResult {
    float distance = 0.0f;
    Vector3 normal{0.0f};
    bool inside = false;
};

Bounds ShapeBounds(const WorldShape& shape);
Vector3 ClosestPoint(const ConvexShape& shape, const Vector3& point);
Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point);

// The ray (unit direction) against the shape grown by `inflate` (a sphere cast's radius).
bool RayCast(const ConvexShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
             float inflate, RayResult& result);
// Where a ray that starts inside a box leaves it, with the outward normal there.
RayResult RayExitBox(const ConvexShape& box, const Vector3& origin, const Vector3& direction);
// Front faces only unless `backFaces`; the hit's place on the field comes in textureCoord.
bool RayCast(const HeightField& field, const Vector3& origin, const Vector3& direction, float maxDistance,
             float inflate, bool backFaces, RayResult& result, Vector2& textureCoord);

// Contacts of `a` against `b`; appends nothing when they do not touch.
void Contacts(const WorldShape& a, const WorldShape& b, std::vector<ContactData>& out);
bool Overlaps(const WorldShape& a, const WorldShape& b);

// Closest points of two cores (box against box excepted); returns the squared distance.
float ClosestCorePoints(const ConvexShape& a, const ConvexShape& b, Vector3& onA, Vector3& onB);
// Signed distance from a point to the field's surface below or above it, with the surface normal;
// false outside the field.
bool HeightFieldDistance(const HeightField& field, const Vector3& point, float& distance, Vector3& normal);

}  // namespace geometry
}  // namespace engine
