/*
 * Reports where the navigation agent is heading, as one sphere or none.
 */
#include "game/guided/devtools/GizmoAIPos.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/NavMeshAgent.hpp"

namespace _Test::DovoAI {

EditorGizmos GizmoAIPos::Gizmos() {
    // The lookup is stored in the field, which is why this method is not const.
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    EditorGizmos gizmos;
    if (agent && agent->hasPath())
        gizmos.spheres.push_back({agent->destination(), kRadius, engine::color::green, false});
    return gizmos;
}

}  // namespace _Test::DovoAI
