/*
 * Turns each collider's local settings and its transform into the world shape that physics works
 * with. Setters store the value and then call ShapeChanged, so a collider already in the world is
 * updated at once; the checked ones log an error and keep the old value when they refuse.
 * ComputeWorldShape reads the transform afresh on each call and caches nothing.
 */
#include "engine/physics/Colliders.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

// A point of the collider's frame in world space; the usual centred shape skips the matrices.
Vector3 WorldPoint(const Transform& t, const Vector3& local) {
    return local == Vector3(0.0f) ? t.position() : t.TransformPoint(local);
}

bool CheckPositive(float value, const char* what, const Object* context) {
    // Zero passes, despite the name. NaN fails the comparison and infinity fails isfinite.
    if (value >= 0.0f && std::isfinite(value)) return true;
    LogError(std::string(what) + " must be a finite number of at least 0", context);
    return false;
}

}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    if (!CheckPositive(std::min({size.x, size.y, size.z}), "A box collider's size", this)) return;
    size_ = size;
    ShapeChanged();
}

geometry::WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    // Half of the scaled size gives the half extents, and abs keeps them from going negative under
    // a mirroring scale.
    return {geometry::ConvexShape::Box(WorldPoint(t, center_), t.rotation(),
                                       glm::abs(size_ * t.lossyScale()) * 0.5f),
            {}};
}

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!CheckPositive(radius, "A sphere collider's radius", this)) return;
    radius_ = radius;
    ShapeChanged();
}

geometry::WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 under scale (1, 2, -3)
    // becomes 1.5.
    return {geometry::ConvexShape::Sphere(WorldPoint(t, center_),
                                          radius_ * std::max(MaxAbs(s.x, s.y), std::abs(s.z))),
            {}};
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!CheckPositive(radius, "A capsule collider's radius", this)) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!CheckPositive(height, "A capsule collider's height", this)) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        LogError("A capsule's direction is 0 (x), 1 (y) or 2 (z)", this);
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

geometry::WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // u and v are the two axes across the capsule's length; for direction 1 they are z and x.
    const int u = (direction_ + 1) % 3, v = (direction_ + 2) % 3;
    const float radius = radius_ * MaxAbs(s[u], s[v]);
    // Half the distance between the centres of the round ends. Height 2 and radius 0.5 at scale 1
    // give 0.5, so the tips lie 1 from the centre. A height below the diameter gives 0, which
    // leaves a sphere.
    const float half = std::max(height_ * std::abs(s[direction_]) * 0.5f - radius, 0.0f);
    Vector3 axis{0.0f};
    axis[direction_] = 1.0f;
    const Vector3 c = WorldPoint(t, center_), along = t.rotation() * axis * half;
    return {geometry::ConvexShape::Capsule(c - along, c + along, radius), {}};
}

void MeshCollider::SetMeshBounds(const Bounds& bounds) {
    if (!CheckPositive(std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z}), "A mesh's bounds",
                       this))
        return;
    meshBounds_ = bounds;
    ShapeChanged();
}

geometry::WorldShape MeshCollider::ComputeWorldShape() const {
    const Transform& t = transform();
    // Extents are half sizes already, so unlike the box collider's size they are not halved.
    return {geometry::ConvexShape::Box(WorldPoint(t, meshBounds_.center), t.rotation(),
                                       glm::abs(meshBounds_.extents * t.lossyScale())),
            {}};
}

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    // Refusing null keeps data_ set at all times, as it starts with a default terrain.
    if (!data) {
        LogError("A terrain collider needs terrain data", this);
        return;
    }
    data_ = std::move(data);
    ShapeChanged();
}

geometry::WorldShape TerrainCollider::ComputeWorldShape() const {
    // The shape borrows the data by raw pointer, so it must not be used after data_ lets the
    // terrain go.
    return {{}, {data_.get(), transform().position()}};
}

}  // namespace engine
