#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Ray.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace engine {
class NavMeshAgent;
}

// Its key puts a navigation agent where the player looks on the raft; a left click (without Left
// Shift) sends it where the main camera looks.
class AIDebugger : public engine::Behaviour {
public:
    static constexpr float kReach = 1000.0f;
    static constexpr float kMarkRadius = 0.2f;
    // How far from the agent the walkable area is looked for when it stands off it.
    static constexpr float kWarpSearch = 100.0f;

    engine::KeyCode spawnKey = engine::KeyCode::F5;
    std::string agentTemplate;
    engine::Ref<engine::NavMeshAgent> agent;

    // Replaces the agent by a new copy of the template at the point; false when none is made.
    bool SpawnAgentAt(const engine::Vector3& point);
    // Sends the agent to where the ray hits, onto the walkable area first when it is off it.
    bool SendAgentAlong(const engine::Ray& ray);
    // Editor view: the player's camera hit in red, the nearest walkable point to it in magenta.
    EditorGizmos Gizmos() const;

protected:
    void Update() override;
};
