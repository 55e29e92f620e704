/*
 * Decides which peer lowers a rock's hit points and which one may take the loot. In a room, a rock
 * whose view belongs to another peer forwards the hit to that owner. For a rock without a view, a
 * guest sends the hit to the room's master through the local player's AdditionalRPCs. In the
 * remaining cases the hit is applied here. The flag passed to OnTakenDamage says whether this peer
 * may take the loot.
 */
#include "game/player/damage/MineralDamagable.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/CreatureDamage.hpp"
#include "game/player/damage/HitPoint.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

const engine::RoomPlayer* Master() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    // Null without a current room, so callers test it before sending.
    return room ? room->masterClient() : nullptr;
}

}  // namespace

const engine::RpcTableBase& MineralDamagable::rpcTable() const {
    static const auto table = DamagableRpcTable<MineralDamagable>();
    return table;
}

void MineralDamagable::Awake() {
    AbstractDamagable::Awake();
    if (!pickable) pickable = GetComponentInParent<MineralPickable>(true);
}

bool MineralDamagable::IsDead() const {
    // A missing pickable counts as dead, so TakeDamage can use it unchecked afterwards.
    return !pickable || pickable->IsDead();
}

AdditionalRPCs* MineralDamagable::ChannelToMaster() const {
    // A rock with a view is reached through its owner, and the master has no need to send to
    // itself. Null therefore means that the caller goes on to apply the hit here.
    if (networkView() || LobbyController::IsMasterClient()) return nullptr;
    const Player* local = Player::Instance();
    return local && local->AdditionalRPCs ? local->AdditionalRPCs.get() : nullptr;
}

void MineralDamagable::TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                                  const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (IsDead()) return;
    if (!hit_point::IsZero(hitPoint))
        if (ParticleManager* particles = ParticleManager::Instance())
            particles->SpawnPickAxeIronImpact(hitPoint, normal);
    if (damageType == DamageType::PickAxe)
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(gameObject(), z_SoundConst::Event::Weapons_Impact_PickAxe_pickaxe_impact);
    // Other types still reach OnTakenDamage, with a value of 0.
    const int32_t value = damageType == DamageType::PickAxe ? kPickAxeHit : 0;
    if (LobbyController::InRoom()) {
        if (networkView() && !networkView()->IsMine()) {
            if (initiator) ForwardTakeDamage(damageType, *initiator, hitPoint, normal);
            return;
        }
        const engine::RoomPlayer* master = Master();
        if (AdditionalRPCs* channel = ChannelToMaster(); channel && master) {
            // The guest lowers its own copy and may take the loot, then sends the same hit for the
            // master to apply.
            pickable->OnTakenDamage(value, true);
            channel->SendDamagableTakeDamage(*master, DamagableId(), damageType,
                                             initiator ? initiator->DamagableId() : 0, hitPoint, normal);
            return;
        }
    }
    // The master replaying a guest's hit lowers the hit points without taking the loot.
    const engine::NetworkView* dealerView = initiator ? initiator->networkView() : nullptr;
    // When a guest's blow is replayed on the master, the dealer's view belongs to that guest, so
    // this is true and the loot flag becomes false. For the master's own blow, or offline, it is
    // false and the loot may be taken here.
    const bool dealtByOtherPeer =
        LobbyController::InRoom() && dealerView && dealerView->owner() && !dealerView->IsMine();
    pickable->OnTakenDamage(value, !dealtByOtherPeer);
}

void MineralDamagable::TakeFlatDamage(float damage, DamageType damageType) {
    if (LobbyController::InRoom()) {
        if (networkView() && !networkView()->IsMine()) {
            ForwardTakeFlatDamage(damage, damageType);
            return;
        }
        const engine::RoomPlayer* master = Master();
        if (AdditionalRPCs* channel = ChannelToMaster(); channel && master) {
            channel->SendDamagableTakeFlatDamage(*master, DamagableId(), damage, damageType);
            return;
        }
    }
    // There is no IsDead test before this point, so the pointer is checked here.
    if (pickable) pickable->OnTakenDamage(creature_damage::FlatHitPoints(damage, false), true);
}
