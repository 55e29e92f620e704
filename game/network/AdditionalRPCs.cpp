#include "game/network/AdditionalRPCs.hpp"

#include <cmath>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/Protocol.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/serial/Gzip.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

const engine::RpcTableBase& AdditionalRPCs::rpcTable() const {
    static const auto table =
        engine::RpcTable<AdditionalRPCs>()
            .Add("RPC_DamagableTakeDamage", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_DamagableTakeDamage)
            .Add("RPC_DamagableTakeFlatDamage", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_DamagableTakeFlatDamage)
            .Add("RPC_RequestSaveData", engine::RpcSender::Owner, &AdditionalRPCs::RPC_RequestSaveData)
            .Add("RPC_ResponseWorldSaveData", engine::RpcSender::Master,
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
                 &AdditionalRPCs::RPC_UpdateZipLineAnimation);
    return table;
}

namespace {

// Room for the message's own framing next to the gzipped text.
constexpr size_t kMessageHeadroomBytes = 1024;
// The largest world or record text a gzipped answer may unpack to.
constexpr size_t kMaxSaveTextBytes = size_t{16} * 1024 * 1024;

std::optional<std::string> Gunzipped(const engine::Bytes& bytes, const char* what) {
    auto text = engine::GzipDecompress(bytes, kMaxSaveTextBytes);
    if (!text) {
        engine::LogError(std::string("The ") + what + " from the room's master is damaged; dropped");
        return std::nullopt;
    }
    return std::string(text->begin(), text->end());
}

}  // namespace

bool AdditionalRPCs::IsRoomMaster() {
    const engine::RoomService& rooms = engine::RoomService::Get();
    return rooms.InRoom() && rooms.IsMasterClient();
}

void AdditionalRPCs::RequestSaveData(bool waitForAnswer) {
    saveDataRequested = waitForAnswer;
    WorldDataHaveBeenReceived = false;
    PlayerDataHaveBeenReceived = false;
    Player* player = GetComponent<Player>();
    auto* view = GetComponent<engine::NetworkView>();
    if (player && view)
        view->RPC("RPC_RequestSaveData", engine::RpcTarget::MasterClient, player->GetPlayerSaveName());
}

void AdditionalRPCs::RPC_RequestSaveData(std::string key, const engine::MessageInfo& info) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    Player* guest = GetComponent<Player>();
    if (!IsRoomMaster() || !save || !guest) return;
    if (!SaveLoadManager::IsFileNameSaveKey(key) || key != info.sender.userId ||
        key == SaveLoadManager::HOST_PLAYER_SAVE_NAME) {
        engine::LogWarning("RPC_RequestSaveData under a key that is not the sender's own user id; dropped");
        return;
    }
    const std::optional<std::string> record = save->GetPlayerSaveData(*guest, key);
    if (!record) return;
    SendGzipped("RPC_ResponseWorldSaveData", info.sender, save->GetWorldSaveData());
    SendGzipped("RPC_ResponsePlayerSaveData", info.sender, *record);
}

void AdditionalRPCs::SendGzipped(const char* method, const engine::RoomPlayer& target,
                                 std::string_view text) {
    const engine::Bytes packed =
        engine::GzipCompress(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    auto* view = GetComponent<engine::NetworkView>();
    if (packed.size() + kMessageHeadroomBytes > engine::protocol::kMaxMessageBytes || !view ||
        !view->RPC(method, target, packed)) {
        engine::LogError(std::string(method) + " could not be sent: " + std::to_string(packed.size()) +
                         " gzipped bytes do not fit one message");
    }
}

void AdditionalRPCs::RPC_ResponseWorldSaveData(engine::Bytes world) {
    const std::optional<std::string> text = Gunzipped(world, "world");
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!text || !save) return;
    save->OnResponseWorldSaveData(*text);
    WorldDataHaveBeenReceived = true;
}

void AdditionalRPCs::RPC_ResponsePlayerSaveData(engine::Bytes record) {
    const std::optional<std::string> text = Gunzipped(record, "player record");
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!text || !save) return;
    save->OnResponsePlayerSaveData(*text);
    PlayerDataHaveBeenReceived = true;
}

bool AdditionalRPCs::AllDataHaveBeenReceived() const {
    return (WorldDataHaveBeenReceived && PlayerDataHaveBeenReceived) || LobbyController::IsMasterClient() ||
           LobbyController::IsPvPRoom();
}

void AdditionalRPCs::SendDamagableTakeDamage(const engine::RoomPlayer& target, int32_t damagableId,
                                             AbstractDamagable::DamageType damageType, int32_t dealerId,
                                             const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_DamagableTakeDamage", target, damagableId, damageType, dealerId, hitPoint, normal);
}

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
    if (target && dealer) target->TakeDamage(damageType, dealer, hitPoint, normal);
}

void AdditionalRPCs::RPC_DamagableTakeFlatDamage(int32_t damagableId, float damage,
                                                 AbstractDamagable::DamageType damageType) {
    if (!std::isfinite(damage) || damage < 0.0f) {
        engine::LogWarning(
            "RPC_DamagableTakeFlatDamage with an amount that is negative or not finite; dropped");
        return;
    }
    if (AbstractDamagable* target = AbstractDamagable::Get(damagableId))
        target->TakeFlatDamage(damage, damageType);
}

void AdditionalRPCs::RPC_SetSexPlayerType(SexPlayerType sex) {
    if (auto* player = GetComponent<Player>()) player->SetSexPlayerType(sex);
    auto* view = GetComponent<engine::NetworkView>();
    if (view && view->IsMine()) view->RPC("RPC_SetSexPlayerType", engine::RpcTarget::Others, sex);
}

void AdditionalRPCs::UpdateInteractionObject(int32_t id, engine::ObjectArray data) {
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdateInteractionObject", engine::RpcTarget::Others, id, std::move(data));
}

void AdditionalRPCs::RPC_UpdateInteractionObject(int32_t id, engine::ObjectArray data) {
    // Only the owner of this player object sends it here.
    if (InteractionObject* use = InteractionObject::FindById(id))
        use->RPC_InteractFrom(data, GetComponent<Player>());
}
