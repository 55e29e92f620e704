#pragma once

#include <memory>

#include "engine/physics/Collider.hpp"
#include "engine/physics/TerrainData.hpp"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    geometry::WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    geometry::WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // The axis of the capsule's length: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void SetDirection(int direction);

    geometry::WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A mesh stands in the world as its bounding box. Rays starting inside a non-convex one meet its
// far side when the world's back-face switch is on.
class MeshCollider final : public Collider {
public:
    // The mesh's bounds in the object's local space.
    Bounds meshBounds() const { return meshBounds_; }
    void SetMeshBounds(const Bounds& bounds);
    bool convex() const { return convex_; }
    void SetConvex(bool convex) { convex_ = convex; }

    geometry::WorldShape ComputeWorldShape() const override;
    bool convexForQueries() const override { return convex_; }

private:
    Bounds meshBounds_{Vector3(0.0f), Vector3(0.5f)};
    bool convex_ = false;
};

// Island ground: a height field at the object's position (rotation and scale are ignored).
// Hits report where on the field they fall as a texture coordinate.
class TerrainCollider final : public Collider {
public:
    const std::shared_ptr<TerrainData>& terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data);
    // Call after changing the heights or size of the data in place.
    void TerrainChanged() { ShapeChanged(); }

    geometry::WorldShape ComputeWorldShape() const override;
    bool convexForQueries() const override { return false; }

private:
    std::shared_ptr<TerrainData> data_ = std::make_shared<TerrainData>();
};

}  // namespace engine
