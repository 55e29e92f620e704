#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/RpcTable.hpp"

class Chest;

// The storage name message on a player's room-message channel, beside its other messages.
class ChestNameRPCs : public engine::Behaviour, public engine::RpcReceiver {
public:
    // On the local player's channel: the storage's name to every other peer.
    void UpdateChestName(Chest& chest);
    // From the channel's owner: the live storage with the id takes the name and saves it; nothing
    // without a save manager or such a storage.
    void RPC_UpdateChestName(int32_t chestId, engine::Bytes humanNameBytes);

    const engine::RpcTableBase& rpcTable() const override;
};
