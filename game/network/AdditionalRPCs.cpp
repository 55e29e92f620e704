#include "game/network/AdditionalRPCs.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"

const engine::RpcTableBase& AdditionalRPCs::rpcTable() const {
    static const auto table =
        engine::RpcTable<AdditionalRPCs>()
            .Add("RPC_DamagableTakeDamage", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_DamagableTakeDamage)
            .Add("RPC_DamagableTakeFlatDamage", engine::RpcSender::Owner,
                 &AdditionalRPCs::RPC_DamagableTakeFlatDamage)
            .Add("RPC_SetSexPlayerType", engine::RpcSender::Owner, &AdditionalRPCs::RPC_SetSexPlayerType);
    return table;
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
