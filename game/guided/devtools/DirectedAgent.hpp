/*
 * Declares a thin wrapper through which other components give a navigation agent its destination.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class NavMeshAgent;
}

// Sends its navigation agent to a point.
class DirectedAgent : public engine::Behaviour {
public:
    // When empty, Awake takes the one on this object.
    engine::Ref<engine::NavMeshAgent> agent;

    void MoveToLocation(const engine::Vector3& point);

protected:
    void Awake() override;
};
