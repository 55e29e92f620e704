#pragma once

#include "engine/core/Component.hpp"
#include "engine/net/RpcTable.hpp"

// The trader raft's goodbye on a player's room-message channel, beside its other messages.
class DialogGoodbyeRPCs : public engine::Behaviour, public engine::RpcReceiver {
public:
    // On a guest in a room: asks the room's master to let the trader's raft leave. Elsewhere the
    // raft here is the one that leaves, so nothing is sent.
    void SayGoodbayTradeDovo();
    // From the channel's owner, handled on the master (or offline): the trader's raft may leave.
    void RPC_SayGoodbayTradeDovo();

    const engine::RpcTableBase& rpcTable() const override;
};

// The trader's raft of this peer (the transport manager's, or its schedule's) leaves once nobody
// is aboard; false without such a raft.
bool MarkTradeDovoGoodbye();
