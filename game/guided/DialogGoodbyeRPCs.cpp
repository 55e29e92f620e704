/*
 * Carries the goodbye to the trader's raft from a guest to the room's master and marks the raft
 * for departure there. The guest sends the message by name, rpcTable maps that name to the
 * handler, and the handler ends in MarkTradeDovoGoodbye, which also serves callers on the same
 * peer.
 */
#include "game/guided/DialogGoodbyeRPCs.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/world/TransportManager.hpp"

namespace {

// False on the master and also outside a room, so offline play counts as being in charge.
bool IsRoomGuest() {
    const engine::RoomService& rooms = engine::RoomService::Get();
    return rooms.InRoom() && !rooms.IsMasterClient();
}

}  // namespace

const engine::RpcTableBase& DialogGoodbyeRPCs::rpcTable() const {
    // The name has to match the string SayGoodbayTradeDovo sends. The table is built on first use
    // and shared by all instances.
    static const auto table = engine::RpcTable<DialogGoodbyeRPCs>().Add(
        "RPC_SayGoodbayTradeDovo", engine::RpcSender::Owner, &DialogGoodbyeRPCs::RPC_SayGoodbayTradeDovo);
    return table;
}

void DialogGoodbyeRPCs::SayGoodbayTradeDovo() {
    if (!IsRoomGuest()) return;
    auto* view = GetComponent<engine::NetworkView>();
    if (!view || !view->RPC("RPC_SayGoodbayTradeDovo", engine::RpcTarget::MasterClient))
        engine::LogWarning("RPC_SayGoodbayTradeDovo could not be sent to the room's master", &gameObject());
}

void DialogGoodbyeRPCs::RPC_SayGoodbayTradeDovo() {
    if (IsRoomGuest()) {
        engine::LogWarning("RPC_SayGoodbayTradeDovo reached a peer that is not the room's master; dropped",
                           &gameObject());
        return;
    }
    if (!MarkTradeDovoGoodbye())
        engine::LogWarning("RPC_SayGoodbayTradeDovo: the trade-raft transport is not a TradeShipDovo");
}

bool MarkTradeDovoGoodbye() {
    TransportManager* transports = TransportManager::Instance();
    if (!transports) return false;
    // The cast gives null for a missing transport and for one of another type; both lead to the
    // schedule's raft.
    auto* raft = dynamic_cast<TradeShipDovo*>(transports->GetTransport(TransportType::TradeDovo));
    // The passing-transport table may leave the trader's raft to its own schedule.
    if (!raft && transports->tradeDovoSchedule) raft = transports->tradeDovoSchedule->tradeShipDovo.get();
    if (!raft) return false;
    raft->sayGoodbayLater = true;
    return true;
}
