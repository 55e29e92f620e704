/*
 * Keeps a transport's shown state in step between the peers of a room. SetActive applies a state
 * locally and, from the owner, sends it on; a fresh replica asks for it through
 * RPC_CheckActiveState.
 */
#include "game/world/transport/BaseTransport.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/Room.hpp"
#include "game/network/LobbyController.hpp"

// Zero stands for a missing view, so a test for a positive id also guards the use of view_ after
// it.
int32_t BaseTransport::NetViewId() const {
    return view_ ? view_->viewId() : 0;
}

const engine::RpcTableBase& BaseTransport::rpcTable() const {
    static const auto table = TransportRpcTable<BaseTransport>();
    return table;
}

void BaseTransport::Awake() {
    view_ = GetComponent<engine::NetworkView>();
}

void BaseTransport::OnNetInstantiate() {
    if (!LobbyController::InRoom() || NetViewId() <= 0 || view_->IsMine()) return;
    if (const engine::RoomPlayer* owner = view_->owner()) view_->RPC("RPC_CheckActiveState", *owner);
}

bool BaseTransport::OwnerInRoom() const {
    return LobbyController::InRoom() && NetViewId() > 0 && view_->IsMine();
}

// Differs from OwnerInRoom only without a room or network id: this is true there, so a local
// transport can still end its own course.
bool BaseTransport::OwnsView() const {
    return !LobbyController::InRoom() || NetViewId() <= 0 || view_->IsMine();
}

void BaseTransport::SetActive(bool state) {
    if (OwnerInRoom()) view_->RPC("RPC_SetActive", engine::RpcTarget::Others, state);
    RPC_SetActive(state);
}

void BaseTransport::RPC_SetActive(bool state) {
    isActive_ = state;
    if (!state) isMove = false;  // a hidden copy does not sail on by itself
    if (body) body->SetActive(state);
    OnSetActive();
}

void BaseTransport::RPC_CheckActiveState() {
    if (!OwnerInRoom()) return;
    // Visibility goes out before the derived class's state, so the movement call follows the one
    // that shows the body.
    SetActive(isActive_);
    OnCheckActiveState();
}

// Projects the offset onto the forward axis: with a limit of 10, a point 8 units behind passes and
// one 12 behind fails, however far to the side.
bool BaseTransport::SeePlayerInteract(const engine::Vector3& position, float distanceAfterPlayer) const {
    return glm::dot(transform().forward(), position - transform().position()) > -distanceAfterPlayer;
}

void BaseTransport::RaiseDespawned() {
    if (onDespawnedMovementAction) {
        // Runs a copy, because the callback may replace the stored function while it is executing.
        const auto action = onDespawnedMovementAction;
        action();
    }
}
