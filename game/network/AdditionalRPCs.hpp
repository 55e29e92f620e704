#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/items/PickableWire.hpp"
#include "game/network/SaveDataParts.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/world/IslandRouteListData.hpp"

class Chest;
namespace Torvane::Building {
class BasePoolingBuilding;
}

// The per-player room-message channel, as far as the island arrival and damage use it. Called on
// the local player's own channel it sends; on another player's channel it handles what arrived.
class AdditionalRPCs : public engine::Behaviour, public engine::RpcReceiver {
public:
    // Texts inside messages and player properties travel as UTF-8 bytes; bad bytes decode as U+FFFD.
    static engine::Bytes EncodeStr(std::string_view text);
    static std::string DecodeStr(const engine::Bytes& bytes);
    // h = h * 1664525 + c + 1013904223 over the text's UTF-16 code units, modulo 2^32, from 0.
    static uint32_t HashLy(std::string_view text);

    // A guest on its own channel asks the master for the island objects' state.
    void RequestIslandObjectsData();
    // On the master, from the owner: once the island is built, the changed contents and the
    // pickables gone since it was made go to the guest.
    void RPC_SendIslandObjectsData();
    // From the master: removes the pickables named, or with `removed` false those not named.
    void RPC_ClearPickableObjectsBytes(engine::Bytes ids, bool removed);
    void RPC_ClearPickableObjectsShorts(std::vector<int16_t> ids, bool removed);

    // On the owner: switches the object of one of its own views on or off, here and for the others.
    void SetActivePV(int32_t viewID, bool active);
    // From the owner, for a view it owns.
    void RPC_SetActivePV(int32_t viewID, bool active, const engine::MessageInfo& info);
    // On a newcomer's channel: the full state of every animator this peer owns, one message each.
    void SendAllAnimatorsParameters();
    // From any member, for an animator view it owns.
    void RPC_SendAnimatorParameters(int32_t viewId, engine::ObjectArray data,
                                    const engine::MessageInfo& info);
    // A guest's own player asks the master for the world and its record, under its save key; with
    // `waitForAnswer` it waits for both, asks again after 31, 62 and 93 s and leaves the room
    // after 124 s.
    void RequestSaveData(bool waitForAnswer);
    // On the master, from the owner of the view: the world, then the guest's record, to the sender;
    // only for a plain file-name key that is the sender's published user id and not the host's.
    void RPC_RequestSaveData(std::string key, const engine::MessageInfo& info);
    // The world alone, in parts, to the owner of this channel.
    void SendWorldSaveDataOnly();
    // One payload's parts: the world from the master (from any member in a PvP room), the record
    // from the master. Applied when the last missing part of that sender is in.
    void RPC_ResponseWorldSaveData(engine::Bytes saveData, int32_t partNumber, int32_t partCount,
                                   int32_t originalDataLength, const engine::MessageInfo& info);
    void RPC_ResponsePlayerSaveData(engine::Bytes saveData, int32_t partNumber, int32_t partCount,
                                    int32_t originalDataLength, const engine::MessageInfo& info);
    // The local peer is the master of the room it is in.
    static bool IsRoomMaster();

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

    // Sends a use object's state to the other peers through this channel.
    void UpdateInteractionObject(int32_t id, engine::ObjectArray data);
    // From the channel's owner: the first enabled use object with the id takes the state.
    void RPC_UpdateInteractionObject(int32_t id, engine::ObjectArray data);

    // A zip-line ride of this channel's player on the cable from the first post to the second
    // began (false) or ended (true), to every other peer.
    void UpdateZipLineAnimation(int32_t fromBuildingId, int32_t toBuildingId, bool zipping);
    // From the channel's owner: every cable joining the two live posts in that order shows the
    // player's hook copy, or takes it away.
    void RPC_UpdateZipLineAnimation(int32_t fromBuildingId, int32_t toBuildingId, bool zipping);

    // Up to eight flags in one byte, the first in bit 0.
    template <class... Flags>
    requires(sizeof...(Flags) <= 8 && (std::is_same_v<Flags, bool> && ...)) static uint8_t
        CompressToByteFlags(Flags... flags) {
        uint8_t packed = 0;
        int bit = 0;
        ((packed = static_cast<uint8_t>(packed | (flags ? 1u << bit : 0u)), ++bit), ...);
        return packed;
    }
    // Flag `bit` of a byte packed by CompressToByteFlags.
    static bool FlagAt(uint8_t packed, int bit) { return (packed >> bit) & 1u; }

    // A piece removal for every other peer, then here; the resources are never sent. The view id
    // names the lost raft carrying the piece, -1 for the player's raft.
    void SendRemoveBuildable(int32_t buildingId, bool returnResources, int32_t parentNetViewId);
    // From the channel's owner: the removal without resources, queued until the world has arrived.
    void RPC_OnRemoveBuildable(int32_t buildingId, int32_t parentNetViewId, const engine::MessageInfo& info);
    // The cascade of the live piece with the id (or of the lost raft's piece); nothing when missing.
    static void Remove(int32_t buildingId, bool returnResources, int32_t parentNetViewId);

    // A piece's new colour, as four floats, to every other peer; nothing without the piece's
    // repaint part or the channel's view.
    void RepaintBuilding(const Torvane::Building::BasePoolingBuilding& piece, const engine::Color& color);
    // A piece's state values to every other peer, where the live piece with its id runs
    // `RPC_Update`; nothing without the channel's view.
    void UpdateBuilding(const Torvane::Building::BasePoolingBuilding& piece, engine::ObjectArray data);
    // From the channel's owner: four finite floats repaint the live piece with the id as a received
    // stroke; other data go, with the sender, to the piece's own update. Unknown ids are ignored.
    void RPC_UpdateBuilding(int32_t id, engine::ObjectArray data, const engine::MessageInfo& info);

    // Sends the storage's cells changed since it was opened to the other peers and forgets the
    // opening's snapshot; an unchanged storage sends empty arrays, which still releases it there.
    void UpdateChest(Chest& chest);
    // From the channel's owner: the storage with the id is released, takes the cells and saves them;
    // nothing without a world document or such a storage, or with uneven arrays.
    void RPC_UpdateChest(int32_t chestId, engine::Bytes indexes, std::vector<int16_t> IDs,
                         engine::Bytes conds, engine::Bytes quants, std::vector<std::string> data);
    // As RPC_UpdateChest for the storage of the island quest chest with the id, saved only off the
    // island.
    void RPC_UpdateQuestChest(int32_t chestId, engine::Bytes indexes, std::vector<int16_t> IDs,
                              engine::Bytes conds, engine::Bytes quants, std::vector<std::string> data);

    // On the channel's owner: the creative world's options, as JSON, to every other peer.
    void SendCreativeGameConfig(const GameConfig& config);
    // From the channel's owner, in a creative world only: every option that reads and lies in its
    // enumeration replaces the world's own (the others are dropped with a warning), the world's
    // mode and friendly fire stay; then the options are applied.
    void RPC_ReceiveCreativeGameConfig(std::string json);

    // Switches the owning player's body; on the owner it also tells the other peers.
    void RPC_SetSexPlayerType(SexPlayerType sex);

    // Pickable contents keyed by internal id, to every other peer.
    void SendUpdateBasePickable(int32_t internalId, const PickableWire& contents);
    // A guest's claim of what it took from a pickable found by view id or by internal id; on the
    // master it is handled at once.
    void SendNetBasePickablePickupOnMaster(int32_t viewId, const PickableWire& claim);
    void SendBasePickablePickupOnMaster(int32_t internalId, const PickableWire& claim);
    // The master's answer to a claim: what the guest holds but the master did not place.
    void SendReceiveItemsForRemove(const engine::RoomPlayer& target,
                                   const std::vector<Torvane::UI::Slots::SlotModel_t>& items);

    void RPC_UpdateBasePickable(int32_t internalId, std::vector<int16_t> propID, engine::Bytes propCond,
                                engine::Bytes quantity, std::vector<std::string> data);
    void RPC_NetBasePickablePickupOnMaster(int32_t viewId, std::vector<int16_t> propID,
                                           engine::Bytes propCond, engine::Bytes quantity,
                                           std::vector<std::string> data, const engine::MessageInfo& info);
    void RPC_BasePickablePickupOnMaster(int32_t internalId, std::vector<int16_t> propID,
                                        engine::Bytes propCond, engine::Bytes quantity,
                                        std::vector<std::string> data, const engine::MessageInfo& info);
    void RPC_ReceiveItemsForRemove(std::vector<int16_t> propID, engine::Bytes quantity);

    // Trips: the owner of the channel sends the trip to the others, then every peer starts it.
    void RPC_TryTravelIsland(const IslandRouteListData& data, int32_t generateSeed, int32_t traveledKayakId);
    void RPC_TryTravelDovo();
    // From the owner: a route of the two-byte form; anything else is refused with a warning.
    void RPC_TryTravelIsland(engine::NetValue data, int32_t generateSeed, int32_t traveledKayakId);
    // The master's route and seed to a player who entered while the group is on an island.
    void SendIslandData(const engine::RoomPlayer& player, const IslandRouteListData& data, int32_t seed);
    // From the master: this peer follows the group to the same island, generated from the seed.
    void RPC_SendIslandData(engine::NetValue data, int32_t seed);
    // A readiness-check message without arguments to the other players.
    void SendReadinessCheck(const char* method);
    // From the owner; the sender is the player of this channel.
    void RPC_ReadinessCheckInvite();
    void RPC_ReadinessCheckAccept();
    void RPC_ReadinessCheckCancel();

    const engine::RpcTableBase& rpcTable() const override;

private:
    // A received storage's cells: the storage is released and takes them, and saves them when asked;
    // uneven arrays are refused, a missing storage ignored.
    void ReceiveChest(const char* method, Chest* chest, bool save, const engine::Bytes& indexes,
                      const PickableWire& wire);
    engine::Routine SendIslandObjectsData();
    void ApplyActivePV(int32_t viewID, bool active, int32_t sender);
    // Sends a text as the parts of one payload to the owner of this channel.
    void SendSaveDataOnRPC(const char* method, std::string_view text);
    // Until both payloads are in: asks again every 31 s, three times, then leaves the room once.
    engine::Routine WaitResponseSaveData();

    SaveDataParts worldSaveDataParts;
    SaveDataParts playerSaveDataParts;
    engine::RoutineHandle waitRoutine_;
};
