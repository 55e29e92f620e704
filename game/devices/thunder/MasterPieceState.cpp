/*
 * Decides who may send a piece's state and whose state is accepted: Send lets only the room's
 * master through, and receivers call FromMaster before they read the data. Outside a room nothing
 * is sent.
 */
#include "game/devices/thunder/MasterPieceState.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/MessageInfo.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"

namespace MasterPieceState {

bool FollowsMaster() {
    // False outside a room too, so a solo player acts on the piece directly instead of waiting for
    // a stream.
    return LobbyController::InRoom() && !LobbyController::IsMasterClient();
}

void Send(const Torvane::Building::BasePoolingBuilding& piece, engine::ObjectArray data) {
    if (!LobbyController::InRoom() || !LobbyController::IsMasterClient()) return;
    const Player* local = Player::Instance();
    if (local && local->AdditionalRPCs) local->AdditionalRPCs->UpdateBuilding(piece, std::move(data));
}

bool FromMaster(const Torvane::Building::BasePoolingBuilding& piece, const engine::MessageInfo& info) {
    // Judged by the sender's flag in the message, not by the local peer's role.
    if (info.sender.isMasterClient) return true;
    engine::LogWarning("A state of piece " + std::to_string(piece.id) + " from player " +
                       std::to_string(info.sender.actorNumber) + ", not the master; dropped");
    return false;
}

void WarnMalformed(const Torvane::Building::BasePoolingBuilding& piece, const engine::ObjectArray& data) {
    engine::LogWarning("A state of piece " + std::to_string(piece.id) + " of an unexpected shape " +
                       engine::ToString(data) + "; dropped");
}

}  // namespace MasterPieceState
