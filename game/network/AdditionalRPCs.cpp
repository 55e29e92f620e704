/*
 * Registers the room messages of a player's channel with the sender each one accepts, and
 * implements those for damage, body type and use objects. The sending methods need the network
 * view on their own object and silently do nothing without it. The damage and use-object messages
 * carry ids instead of pointers, which the receiving peer resolves to its own objects, ignoring
 * ids it cannot find. The names passed to the view's RPC call are the names in the table, and the
 * arguments follow the handler's parameter order.
 */
#include "game/network/AdditionalRPCs.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

const engine::RpcTableBase& AdditionalRPCs::rpcTable() const {
    // Built on the first call and shared by all channels, since the entries are member pointers
    // and not bound to an object. A handler without a MessageInfo parameter cannot look at its
    // sender, so the rule given here is the one that applies to it. The world save data is open to
    // any member because in a PvP room any member may supply it. The cast on RPC_TryTravelIsland
    // picks the NetValue overload; the plain name would be ambiguous.
    static const auto table =
        engine::RpcTable<AdditionalRPCs>()
            .Add("RPC_DamagableTakeDamage", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_DamagableTakeDamage)
            .Add("RPC_DamagableTakeFlatDamage", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_DamagableTakeFlatDamage)
            .Add("RPC_RequestSaveData", engine::RpcSender::Owner, &AdditionalRPCs::RPC_RequestSaveData)
            .Add("RPC_ResponseWorldSaveData", engine::RpcSender::AnyMember,
                 &AdditionalRPCs::RPC_ResponseWorldSaveData)
            .Add("RPC_ResponsePlayerSaveData", engine::RpcSender::Master,
                 &AdditionalRPCs::RPC_ResponsePlayerSaveData)
            .Add("RPC_SetSexPlayerType", engine::RpcSender::Owner, &AdditionalRPCs::RPC_SetSexPlayerType)
            .Add("RPC_UpdateBasePickable", engine::RpcSender::AnyMember,
                 &AdditionalRPCs::RPC_UpdateBasePickable)
            .Add("RPC_NetBasePickablePickupOnMaster", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_NetBasePickablePickupOnMaster)
            .Add("RPC_BasePickablePickupOnMaster", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_BasePickablePickupOnMaster)
            .Add("RPC_ReceiveItemsForRemove", engine::RpcSender::Master,
                 &AdditionalRPCs::RPC_ReceiveItemsForRemove)
            .Add("RPC_UpdateInteractionObject", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_UpdateInteractionObject)
            .Add("RPC_OnRemoveBuildable", engine::RpcSender::Owner, &AdditionalRPCs::RPC_OnRemoveBuildable)
            .Add("RPC_UpdateChest", engine::RpcSender::Owner, &AdditionalRPCs::RPC_UpdateChest)
            .Add("RPC_UpdateQuestChest", engine::RpcSender::Owner, &AdditionalRPCs::RPC_UpdateQuestChest)
            .Add("RPC_ReceiveCreativeGameConfig", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_ReceiveCreativeGameConfig)
            .Add("RPC_TryTravelIsland", engine::RpcSender::Owner,
                 static_cast<void (AdditionalRPCs::*)(engine::NetValue, int32_t, int32_t)>(
                     &AdditionalRPCs::RPC_TryTravelIsland))
            .Add("RPC_TryTravelDovo", engine::RpcSender::Owner, &AdditionalRPCs::RPC_TryTravelDovo)
            .Add("RPC_SendIslandData", engine::RpcSender::Master, &AdditionalRPCs::RPC_SendIslandData)
            .Add("RPC_ReadinessCheckInvite", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_ReadinessCheckInvite)
            .Add("RPC_ReadinessCheckAccept", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_ReadinessCheckAccept)
            .Add("RPC_ReadinessCheckCancel", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_ReadinessCheckCancel)
            .Add("RPC_UpdateBuilding", engine::RpcSender::Owner, &AdditionalRPCs::RPC_UpdateBuilding)
            .Add("RPC_UpdateZipLineAnimation", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_UpdateZipLineAnimation)
            .Add("RPC_SendIslandObjectsData", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_SendIslandObjectsData)
            .Add("RPC_ClearPickableObjectsBytes", engine::RpcSender::Master,
                 &AdditionalRPCs::RPC_ClearPickableObjectsBytes)
            .Add("RPC_ClearPickableObjectsShorts", engine::RpcSender::Master,
                 &AdditionalRPCs::RPC_ClearPickableObjectsShorts)
            .Add("RPC_SetActivePV", engine::RpcSender::Owner, &AdditionalRPCs::RPC_SetActivePV)
            .Add("RPC_SendAnimatorParameters", engine::RpcSender::AnyMember,
                 &AdditionalRPCs::RPC_SendAnimatorParameters);
    return table;
}

bool AdditionalRPCs::IsRoomMaster() {
    const engine::RoomService& rooms = engine::RoomService::Get();
    // Both conditions are needed: outside a room the answer is false, whatever the master flag
    // says.
    return rooms.InRoom() && rooms.IsMasterClient();
}

bool AdditionalRPCs::AllDataHaveBeenReceived() const {
    // For a guest outside PvP one payload is not enough: with the world in and its own record
    // still missing, the result is false.
    return (WorldDataHaveBeenReceived && PlayerDataHaveBeenReceived) || LobbyController::IsMasterClient() ||
           LobbyController::IsPvPRoom();
}

// No amount is sent. The target peer gets the damage type and the dealer's id, and its own
// TakeDamage works from those. Nothing is applied on the sending peer here.
void AdditionalRPCs::SendDamagableTakeDamage(const engine::RoomPlayer& target, int32_t damagableId,
                                             AbstractDamagable::DamageType damageType, int32_t dealerId,
                                             const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_DamagableTakeDamage", target, damagableId, damageType, dealerId, hitPoint, normal);
}

// Unlike the hit above, this carries the amount itself and names no dealer, so the receiver needs
// to find only the target.
void AdditionalRPCs::SendDamagableTakeFlatDamage(const engine::RoomPlayer& target, int32_t damagableId,
                                                 float damage, AbstractDamagable::DamageType damageType) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_DamagableTakeFlatDamage", target, damagableId, damage, damageType);
}

void AdditionalRPCs::RPC_DamagableTakeDamage(int32_t damagableId, AbstractDamagable::DamageType damageType,
                                             int32_t dealerId, engine::Vector3 hitPoint,
                                             engine::Vector3 normal) {
    AbstractDamagable* target = AbstractDamagable::Get(damagableId);
    AbstractDamagable* dealer = AbstractDamagable::Get(dealerId);
    // A hit whose dealer does not exist on this peer is dropped, so TakeDamage gets a real dealer
    // from here and not null.
    if (target && dealer) target->TakeDamage(damageType, dealer, hitPoint, normal);
}

void AdditionalRPCs::RPC_DamagableTakeFlatDamage(int32_t damagableId, float damage,
                                                 AbstractDamagable::DamageType damageType) {
    // The finite test is not redundant: NaN < 0 is false, so the sign test alone would let NaN
    // through, and positive infinity as well. An amount of 0 passes, -5 is dropped.
    if (!std::isfinite(damage) || damage < 0.0f) {
        engine::LogWarning(
            "RPC_DamagableTakeFlatDamage with an amount that is negative or not finite; dropped");
        return;
    }
    if (AbstractDamagable* target = AbstractDamagable::Get(damagableId))
        target->TakeFlatDamage(damage, damageType);
}

// Runs in two roles: called directly on the owner, and as the message handler on the other peers.
// Either way the body on this peer is switched first, which is why the message goes to Others
// only.
void AdditionalRPCs::RPC_SetSexPlayerType(SexPlayerType sex) {
    if (auto* player = GetComponent<Player>()) player->SetSexPlayerType(sex);
    auto* view = GetComponent<engine::NetworkView>();
    // Only the owner's copy sends. Without the IsMine test each receiving peer would send the
    // message on again.
    if (view && view->IsMine()) view->RPC("RPC_SetSexPlayerType", engine::RpcTarget::Others, sex);
}

// The state is not applied here, only sent, so the local object must get it from the caller. The
// array is moved into the message.
void AdditionalRPCs::UpdateInteractionObject(int32_t id, engine::ObjectArray data) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdateInteractionObject", engine::RpcTarget::Others, id, std::move(data));
}

void AdditionalRPCs::RPC_UpdateInteractionObject(int32_t id, engine::ObjectArray data) {
    InteractionObject* use = InteractionObject::FindById(id);
    if (!use) return;
    // The channel sits on the player's own object, so the Player found here is the one who used
    // the object. Without a Player component the state is still applied, through the overload that
    // takes no sender.
    if (Player* sender = GetComponent<Player>())
        use->RPC_Interact(data, *sender);
    else
        use->RPC_Interact(data);
}
