#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/physics/NavMesh.hpp"

namespace engine {

// Walks its object over the walkable area along a path to its destination, at a constant speed,
// facing where it goes, until it is within the stopping distance of the end.
class NavMeshAgent final : public Behaviour {
public:
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }

    Vector3 destination() const { return destination_; }
    // False, keeping no path, when no path (complete or partial) leads there.
    bool SetDestination(const Vector3& target);
    bool hasPath() const { return !path_.corners().empty(); }
    void ResetPath();
    // Places the agent on the walkable area near the point; false, not moving it, when there is none.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const;
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

protected:
    void Update() override;

private:
    float speed_ = 3.5f;
    float stoppingDistance_ = 0.0f;
    bool isStopped_ = false;
    Vector3 destination_{0.0f};
    NavMeshPath path_;
    size_t nextCorner_ = 0;
};

}  // namespace engine
