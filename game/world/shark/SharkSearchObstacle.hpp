#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Torvane::AI {

// The probe ahead of the shark that tells it to dive under the raft.
class SharkSearchObstacle : public engine::Behaviour {
public:
    static constexpr float MIN_DEPTH = -0.13f;
    static constexpr float MAX_DEPTH = -1.0f;

    float _waterLevel = 1.0f;
    float _rayLength = 15.0f;
    float _obstacleDistanceDeep = 10.0f;
    engine::RaycastHit _sharkObstacle;

    // The shark's x and z at the deepest height when raft lies close ahead, else at the surface.
    engine::Vector3 GetNewDeep(const engine::Vector3& sharkPosition, bool& hasObstacle);

protected:
    void Update() override;
};

}  // namespace Torvane::AI
