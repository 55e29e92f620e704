#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace engine {
class Transform;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

// Editor view: the course of a trade raft passing the players' raft, with markers placed along it
// and off the first pier.
class TestDovo : public engine::Behaviour {
public:
    static constexpr float kPierStandOff = 6.0f;

    float pathLength = 500.0f;
    float yMovememnt = 1.6f;
    float howLongFromDovoLeft = 30.0f;
    bool isLeftSide = true;
    float lerpPos = 0.0f;
    engine::Ref<engine::Transform> tradeDovoTest;
    engine::Ref<engine::Transform> stopOnDovo;

    // The outermost floor-like piece beyond the x limit on its side; none without one.
    Torvane::Building::BasePoolingBuilding* GetNearestFloor(const engine::Vector3& position,
                                                            float xLimit) const;
    // Draws the course in green and moves the two markers.
    EditorGizmos Gizmos();
};
