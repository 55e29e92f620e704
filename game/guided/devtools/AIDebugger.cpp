/*
 * Keeps one navigation agent for trying out paths. Each frame a key press becomes a spawn point
 * and a left click becomes a view ray, and both work on the same agent reference, so a click has
 * no effect while that reference is empty. The gizmos repeat the camera raycast used for spawning
 * and so mark where the next agent would be placed.
 */
#include "game/guided/devtools/AIDebugger.hpp"

#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/NavMesh.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/utils/components/LayerManager.hpp"

namespace {

// Where the local player's camera looks on the raft.
std::optional<engine::Vector3> PlayerLookOnRaft() {
    const Player* player = Player::Instance();
    const LayerManager* layers = LayerManager::Instance();
    if (!player || !player->cameraControll || !layers) return std::nullopt;
    engine::RaycastHit hit;
    if (!player->cameraControll->DoCameraRaycast(hit, AIDebugger::kReach, layers->dovoLayerMask))
        return std::nullopt;
    return hit.point;
}

}  // namespace

void AIDebugger::Update() {
    // Spawning comes before the click, so when both happen in one frame the new agent gets the
    // order.
    if (engine::Input::GetKeyDown(spawnKey))
        if (const auto point = PlayerLookOnRaft()) SpawnAgentAt(*point);
    if (!engine::Input::GetMouseButtonDown(0) || engine::Input::GetKey(engine::KeyCode::LeftShift)) return;
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Transform& view = camera->transform();
        SendAgentAlong(engine::Ray(view.position(), view.forward()));
    }
}

bool AIDebugger::SpawnAgentAt(const engine::Vector3& point) {
    // The old agent goes first, so a failed spawn leaves the reference empty instead of pointing
    // at a destroyed object.
    if (agent) engine::Destroy(agent->gameObject());
    agent = nullptr;
    engine::SceneObject* copy =
        engine::App::Current().templates().Instantiate(agentTemplate, point, engine::kIdentityRotation);
    if (!copy) return false;
    agent = copy->GetComponent<engine::NavMeshAgent>();
    return static_cast<bool>(agent);
}

bool AIDebugger::SendAgentAlong(const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!agent || !engine::Physics::Raycast(ray, hit, kReach)) return false;
    // An agent needs to stand on the walkable area to follow a path, hence the warp before the
    // destination. With no area within kWarpSearch the warp is skipped, and the result is whatever
    // SetDestination answers.
    if (!agent->isOnNavMesh()) {
        engine::NavMeshHit onArea;
        if (engine::NavMesh::SamplePosition(agent->transform().position(), onArea, kWarpSearch,
                                            engine::NavMesh::AllAreas))
            agent->Warp(onArea.position);
    }
    return agent->SetDestination(hit.point);
}

EditorGizmos AIDebugger::Gizmos() const {
    EditorGizmos gizmos;
    const auto look = PlayerLookOnRaft();
    if (!look) return gizmos;
    gizmos.spheres.push_back({*look, kMarkRadius, engine::color::red, false});
    engine::NavMeshHit nearest;
    // The search radius is the full kReach, so the second mark may lie far from the first.
    if (engine::NavMesh::SamplePosition(*look, nearest, kReach, engine::NavMesh::AllAreas))
        gizmos.spheres.push_back({nearest.position, kMarkRadius, engine::color::magenta, false});
    return gizmos;
}
