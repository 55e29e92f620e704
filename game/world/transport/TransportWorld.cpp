/*
 * Answers the transports' questions about the raft, the event and the geometry of a course, and
 * makes their crates. It keeps no state: each question about the raft or the event looks its
 * singleton up afresh, and a missing one gives a default value or false, so callers need no null
 * checks.
 */
#include "game/world/transport/TransportWorld.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/transport/TransportDropPickable.hpp"

namespace transport_world {

using Torvane::Dovo::ZaduDevudid;

engine::Bounds RaftBounds() {
    const ZaduDevudid* raft = ZaduDevudid::Instance();
    return raft ? raft->GetBoundsDovo() : engine::Bounds{};
}

engine::Vector3 RaftLeftSide() {
    const ZaduDevudid* raft = ZaduDevudid::Instance();
    return raft ? raft->GetCenterDovoLeftSide() : engine::vec3::zero;
}

engine::Vector3 RaftDownstreamSide() {
    const ZaduDevudid* raft = ZaduDevudid::Instance();
    return raft ? raft->GetCenterDovoFlowSide() : engine::vec3::zero;
}

engine::Vector3 DownstreamOfRaft(float distance) {
    return RaftDownstreamSide() + engine::Vector3{distance, 0.0f, 0.0f};
}

bool ChristmasEventActive() {
    ChristmasManager* christmas = ChristmasManager::Instance();
    return christmas && christmas->IsActiveEvent();
}

// Height is ignored, and the length test prevents a division by zero. From (0, 5, 0) to (3, 9, 4)
// the flat offset is (3, 0, 4), its length 5 and the result (0.6, 0, 0.8).
engine::Vector3 HorizontalDirection(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 flat{to.x - from.x, 0.0f, to.z - from.z};
    return engine::Magnitude(flat) <= 1e-5f ? engine::vec3::zero : flat / engine::Magnitude(flat);
}

TransportDropPickable* MakeDrop(const std::string& templateName, const engine::Vector3& at) {
    // In a room, a peer that is not the master gets a crate that exists only locally.
    engine::SceneObject* made =
        LobbyController::InRoom() && LobbyController::IsMasterClient()
            ? engine::RoomService::Get().Instantiate(templateName, at, engine::kIdentityRotation)
            : engine::App::Current().templates().Instantiate(templateName, at, engine::kIdentityRotation);
    TransportDropPickable* drop = made ? made->GetComponent<TransportDropPickable>() : nullptr;
    if (!drop) engine::LogError("The crate template \"" + templateName + "\" makes no crate");
    return drop;
}

bool ReachedEnd(const engine::Vector3& position, const engine::Vector3& end, const engine::Vector3& heading) {
    // The dot product catches an overshoot that the distance misses: a transport 2 units short
    // that moves 5 in one frame ends 3 beyond, outside the 1 unit radius, but the product with a
    // unit heading is -3.
    return engine::Distance(position, end) < 1.0f || glm::dot(heading, end - position) < 0.0f;
}

}  // namespace transport_world
