#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Torvane::AI {

// Whether the shark hears or sees a player it may attack.
class SharkPlayerSearch : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> pointOfView;
    float fieldOfViewAngle = 240.0f;
    int32_t playerAttacLayer = 0;
    float viewDistance = 100.0f;  // measured horizontally
    float hearDistance = 20.0f;
    std::array<engine::Collider*, 4> hearColliderResults{};

    bool CanAttackPlayer() { return IsHearPlayer() || IsSeePlayer(); }
    // A player collider within `hearDistance`, in any direction.
    bool IsHearPlayer();
    // A player within sight of the eye along a clear line.
    bool IsSeePlayer() const;
};

}  // namespace Torvane::AI
