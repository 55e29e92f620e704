#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

// The per-player room-message channel, as far as the island arrival and damage use it. Called on
// the local player's own channel it sends; on another player's channel it handles what arrived.
class AdditionalRPCs : public engine::Behaviour, public engine::RpcReceiver {
public:
    // A guest asks the master for the island objects' state; the messages come with multiplayer.
    void RequestIslandObjectsData() {}
    // A guest's own player asks the master for its save data; the messages come with multiplayer.
    void RequestSaveData(bool waitForAnswer) { saveDataRequested = waitForAnswer; }

    bool saveDataRequested = false;

    // A guest's copy of the host's world and of its own record; set when each has arrived.
    bool WorldDataHaveBeenReceived = false;
    bool PlayerDataHaveBeenReceived = false;
    // Both have arrived, or this peer is the master, or the room is a PvP room: nothing waits then.
    bool AllDataHaveBeenReceived() const;

    // A hit on a damagable without a network view, for that one peer to apply; nothing without
    // the channel's view.
    void SendDamagableTakeDamage(const engine::RoomPlayer& target, int32_t damagableId,
                                 AbstractDamagable::DamageType damageType, int32_t dealerId,
                                 const engine::Vector3& hitPoint, const engine::Vector3& normal);
    void SendDamagableTakeFlatDamage(const engine::RoomPlayer& target, int32_t damagableId, float damage,
                                     AbstractDamagable::DamageType damageType);

    // Applied only when the target (and, for a hit, the dealer) is found.
    void RPC_DamagableTakeDamage(int32_t damagableId, AbstractDamagable::DamageType damageType,
                                 int32_t dealerId, engine::Vector3 hitPoint, engine::Vector3 normal);
    void RPC_DamagableTakeFlatDamage(int32_t damagableId, float damage,
                                     AbstractDamagable::DamageType damageType);

    // Switches the owning player's body; on the owner it also tells the other peers.
    void RPC_SetSexPlayerType(SexPlayerType sex);

    const engine::RpcTableBase& rpcTable() const override;
};
