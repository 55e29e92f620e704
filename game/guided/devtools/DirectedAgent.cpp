/*
 * Hands a point to the navigation agent and ignores the order when there is none.
 */
#include "game/guided/devtools/DirectedAgent.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/NavMeshAgent.hpp"

void DirectedAgent::Awake() {
    if (!agent) agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
}

void DirectedAgent::MoveToLocation(const engine::Vector3& point) {
    if (!agent) return;
    agent->SetDestination(point);
    // A stopped agent would otherwise keep standing.
    agent->SetIsStopped(false);
}
