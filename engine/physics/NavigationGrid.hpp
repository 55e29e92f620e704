#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/NavMesh.hpp"

namespace engine {

class Collider;

// The walkable grid of one app, made from the physics world's static colliders on first use and
// again after they change.
class NavigationGrid {
public:
    static NavigationGrid& Current();

    const NavMeshSettings& settings() const { return settings_; }
    void SetSettings(const NavMeshSettings& settings);

    bool Sample(const Vector3& source, float maxDistance, NavMeshHit& hit);
    bool FindPath(const Vector3& source, const Vector3& target, NavMeshPath& path);

private:
    void EnsureBuilt();
    void Build();
    bool Ground(const Collider& collider) const;
    int CellAt(const Vector3& point) const;  // -1 outside
    Vector3 CellPoint(int cell) const;
    // The point on the cell's surface below or above `point` when it lies over the cell, else the
    // cell's centre.
    Vector3 PointOn(const Vector3& point, int cell) const;
    bool Passable(int from, int to) const;
    bool LineOfSight(const Vector3& from, const Vector3& to) const;
    int NearestCell(const Vector3& source, float maxDistance) const;

    NavMeshSettings settings_;
    uint64_t builtVersion_ = 0;
    Vector3 origin_{0.0f};
    int columns_ = 0, rows_ = 0;
    std::vector<float> heights_;
    std::vector<uint8_t> walkable_;
};

}  // namespace engine
