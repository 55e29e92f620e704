#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.hpp"

namespace engine {

// How the walkable grid is made from the world's static colliders: cells whose highest static
// surface belongs to a walkable layer, faces up and leaves room for an agent; neighbours connect
// when their heights differ by at most a step.
struct NavMeshSettings {
    int32_t walkableLayers = 1;  // "Default"
    float cellSize = 0.5f;
    float agentRadius = 0.4f;
    float agentHeight = 1.5f;
    float stepHeight = 0.4f;
    int maxCells = 1 << 20;  // a larger area is refused with an error
};

struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

class NavMeshPath {
public:
    NavMeshPathStatus status() const { return status_; }
    const std::vector<Vector3>& corners() const { return corners_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavigationGrid;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners_;
};

// The current app's walkable area. There is one area; a mask without bit 0 finds nothing.
namespace NavMesh {

inline constexpr int32_t AllAreas = -1;

const NavMeshSettings& settings();
void SetSettings(const NavMeshSettings& settings);
// The nearest walkable point within maxDistance.
bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask);
// False when either end is off the walkable area; a target out of reach gives a partial path to
// the nearest point that can be reached.
bool CalculatePath(const Vector3& source, const Vector3& target, int32_t areaMask, NavMeshPath& path);

}  // namespace NavMesh
}  // namespace engine
