#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/guided/devtools/EditorGizmos.hpp"

namespace engine {
class NavMeshAgent;
}

namespace _Test::DovoAI {

// Editor view: a small green sphere at its navigation agent's destination while it has a path.
class GizmoAIPos : public engine::Behaviour {
public:
    static constexpr float kRadius = 0.2f;

    // Looked up on the object when not set.
    engine::Ref<engine::NavMeshAgent> agent;

    EditorGizmos Gizmos();
};

}  // namespace _Test::DovoAI
